#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/object.h"

namespace platform {

// What a delegate calls: a plain routine with no target (0) or a method of its target (1).
enum class DelegateKind : int { Routine = 0, Method = 1 };

// A callable bound to a target object, with its signature text and kind. The delegate holds its
// target weakly, so that a control's handler does not keep its window alive.
class Delegate : public Object {
public:
    using Method = std::function<Variant(Object* target, const Arguments& args)>;

    Delegate(Method method, std::weak_ptr<Object> target, bool hasTarget, std::string signature,
             DelegateKind kind);

    // Runs the method on the target with args. Raises NilObjectException when the delegate has a
    // target that no longer exists.
    Variant Invoke(const Arguments& args = {}) const;

    const std::string& Signature() const { return m_signature; }
    DelegateKind Kind() const { return m_kind; }
    const Method& MethodEntry() const { return m_method; }

private:
    Method m_method;
    std::weak_ptr<Object> m_target;
    bool m_hasTarget;
    std::string m_signature;
    DelegateKind m_kind;
};

// A new delegate of method on target (nil for a routine), with its signature text and kind.
// A method made with a nil target raises NilObjectException when invoked.
std::shared_ptr<Delegate> RuntimeCreateDelegate(Delegate::Method method,
                                                const std::shared_ptr<Object>& target,
                                                std::string signature, DelegateKind kind);

// Binds delegate to event `number` of object.
void RuntimeAddEventHandler(Object& object, int number, std::shared_ptr<Delegate> delegate);

}  // namespace platform
