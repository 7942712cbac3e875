/*
 * Keeps an object's event delegates in a list of number and delegate pairs, with at most one pair
 * per number. Raising and querying share one lookup order: this list first, then the bindings
 * found through the virtual Class(). ObjectClass supplies the root table.
 */
#include "platform/runtime/object.h"

#include <algorithm>

#include "platform/runtime/classtable.h"
#include "platform/runtime/delegate.h"

namespace platform {

const ClassTable& ObjectClass() {
    // The static registers the table on the first call only; registering the name again would
    // raise.
    static const ClassTable& table = RuntimeNewClass({.name = "Object"});
    return table;
}

const ClassTable& Object::Class() const { return ObjectClass(); }

void Object::AddEventHandler(int number, std::shared_ptr<Delegate> delegate) {
    auto it = std::find_if(m_handlers.begin(), m_handlers.end(),
                           [number](const auto& h) { return h.first == number; });
    if (it != m_handlers.end()) {
        // A null delegate stays as an entry that EventHandler skips, so the class binding applies
        // again.
        it->second = std::move(delegate);
    } else {
        m_handlers.emplace_back(number, std::move(delegate));
    }
}

Variant Object::RaiseEvent(int number, const Arguments& args) {
    // A copy of the reference keeps the delegate alive even if the handler rebinds this event.
    if (auto delegate = EventHandler(number)) return delegate->Invoke(args);
    if (const EventBinding* binding = Class().FindBinding(number)) {
        return binding->invoke(*this, args);
    }
    return {};
}

bool Object::HandlesEvent(int number) const {
    return EventHandler(number) != nullptr || Class().FindBinding(number) != nullptr;
}

std::shared_ptr<Delegate> Object::EventHandler(int number) const {
    for (const auto& [event, delegate] : m_handlers) {
        if (event == number && delegate) return delegate;
    }
    return nullptr;
}

}  // namespace platform
