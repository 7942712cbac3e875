/*
 * Pairs a callable with a weakly held target and runs it on demand. Object::RaiseEvent calls
 * Invoke on the delegate stored for the event's number, and RuntimeAddEventHandler is what puts it
 * there.
 */
#include "platform/runtime/delegate.h"

namespace platform {

Delegate::Delegate(Method method, std::weak_ptr<Object> target, bool hasTarget,
                   std::string signature, DelegateKind kind)
    : m_method(std::move(method)),
      m_target(std::move(target)),
      m_hasTarget(hasTarget),
      m_signature(std::move(signature)),
      m_kind(kind) {}

Variant Delegate::Invoke(const Arguments& args) const {
    // A separate flag is needed because a weak pointer that was never set and one whose object is
    // gone both lock to null.
    if (!m_hasTarget) return m_method(nullptr, args);
    // This reference keeps the target alive until the method returns, even if the handler drops
    // the last other one.
    std::shared_ptr<Object> target = m_target.lock();
    if (!target) throw NilObjectException("the delegate's target no longer exists");
    return m_method(target.get(), args);
}

std::shared_ptr<Delegate> RuntimeCreateDelegate(Delegate::Method method,
                                                const std::shared_ptr<Object>& target,
                                                std::string signature, DelegateKind kind) {
    // A method always has a target: one made without it is a nil target, not a routine.
    bool hasTarget = target != nullptr || kind == DelegateKind::Method;
    return std::make_shared<Delegate>(std::move(method), target, hasTarget, std::move(signature),
                                      kind);
}

void RuntimeAddEventHandler(Object& object, int number, std::shared_ptr<Delegate> delegate) {
    object.AddEventHandler(number, std::move(delegate));
}

}  // namespace platform
