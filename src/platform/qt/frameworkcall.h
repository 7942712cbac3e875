#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/runtime/object.h"
#include "platform/runtime/unhandledexception.h"

namespace platform::qt {

// Runs call on the object if it still exists. A call from Qt into the framework must not let an
// exception into Qt's event loop: one that escapes goes to UnhandledException and Qt goes on.
template <class T, class Call>
void CallFramework(const std::weak_ptr<T>& object, Call&& call) noexcept {
    try {
        if (auto held = object.lock()) std::forward<Call>(call)(*held);
    } catch (...) {
        UnhandledException(std::current_exception());
    }
}

// A weak reference to object, for widget callbacks that may outlive it; empty when the object is
// not held by a counted reference.
template <class T>
std::weak_ptr<T> WeakRef(T& object) {
    return std::static_pointer_cast<T>(object.weak_from_this().lock());
}

}  // namespace platform::qt
