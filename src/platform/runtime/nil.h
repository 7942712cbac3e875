#pragma once

#include <memory>

#include "platform/runtime/exceptions.h"

namespace platform {

// The one nil check: returns *p, or raises NilObjectException when p is nil.
template <class Pointer>
auto& Deref(const Pointer& p) {
    if (!p) throw NilObjectException();
    return *p;
}

}  // namespace platform
