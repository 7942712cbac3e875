#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/exceptions.h"
#include "platform/runtime/variant.h"

namespace platform {

struct ClassTable;
class Delegate;

// The arguments an event or a delegate is invoked with, in order.
using Arguments = std::vector<Variant>;

// The base of every framework object. Objects are held by counted references
// (std::shared_ptr); nil is a null pointer.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // The class table this object was made from; a class without a table of its own reports
    // the table of "Object".
    virtual const ClassTable& Class() const;

    // Binds delegate to event `number` of this object, replacing a delegate bound before.
    void AddEventHandler(int number, std::shared_ptr<Delegate> delegate);

    // Raises event `number`: runs the delegate bound to this object, or else the handler that
    // its class (or a base class) binds to that event. Returns the handler's result, or nil when
    // no handler ran. An exception from the handler passes to the caller.
    Variant RaiseEvent(int number, const Arguments& args = {});

    // True when a delegate or a class binding would run for event `number`.
    bool HandlesEvent(int number) const;

private:
    std::vector<std::pair<int, std::shared_ptr<Delegate>>> m_handlers;
};

// The class table of "Object", the root of every class.
const ClassTable& ObjectClass();

// Conversion to a class: the same object typed as T, nil for nil; raises RuntimeException when
// the object is not a T.
template <class T>
std::shared_ptr<T> RuntimeCheckCast(const std::shared_ptr<Object>& object) {
    if (!object) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed) throw RuntimeException("illegal cast of an object to another class");
    return typed;
}

}  // namespace platform
