/*
 * Keeps the process-wide registry of class tables and answers questions about a class by walking
 * its base chain. Tables go in through RuntimeNewClass and stay at a fixed address, so derived
 * tables can hold plain base pointers to them. Event numbers run from the root class downwards,
 * while bindings, properties and event names are searched from the derived class upwards, so the
 * most derived match wins.
 */
#include "platform/runtime/classtable.h"

#include <map>

#include "platform/text/text.h"

namespace platform {

namespace {

// Registered tables live until process end; node-based so references stay valid.
std::map<std::string, ClassTable, std::less<>>& Registry() {
    static std::map<std::string, ClassTable, std::less<>> registry;
    return registry;
}

}  // namespace

int ClassTable::EventCount() const {
    return (base ? base->EventCount() : 0) + static_cast<int>(events.size());
}

std::string ClassTable::EventName(int number) const {
    int inherited = base ? base->EventCount() : 0;
    if (number < inherited) return base ? base->EventName(number) : std::string();
    // With 3 inherited events and 2 own ones, number 4 gives own index 1. A negative number with
    // no base turns into a huge size_t and fails the range check below.
    size_t own = static_cast<size_t>(number - inherited);
    return own < events.size() ? events[own] : std::string();
}

int ClassTable::EventNumber(std::string_view eventName) const {
    int inherited = base ? base->EventCount() : 0;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i] == eventName) return inherited + static_cast<int>(i);
    }
    return base ? base->EventNumber(eventName) : -1;
}

const EventBinding* ClassTable::FindBinding(int number) const {
    for (const ClassTable* t = this; t; t = t->base) {
        for (const auto& binding : t->eventBindings) {
            if (binding.event == number) return &binding;
        }
    }
    return nullptr;
}

const PropertyDecl* ClassTable::FindProperty(std::string_view propertyName) const {
    for (const ClassTable* t = this; t; t = t->base) {
        for (const auto& property : t->properties) {
            // Property names are ASCII letters and underscores, so ASCII folding is the rule.
            if (SameIgnoringAsciiCase(property.name, propertyName)) return &property;
        }
    }
    return nullptr;
}

bool ClassTable::IsA(const ClassTable& other) const {
    for (const ClassTable* t = this; t; t = t->base) {
        // Identity is the table's address, so a copy of a registered table does not match.
        if (t == &other) return true;
    }
    return false;
}

const ClassTable& RuntimeNewClass(ClassTable table) {
    auto& registry = Registry();
    if (registry.count(table.name)) {
        throw RuntimeException("class \"" + table.name + "\" is already registered");
    }
    // The key is copied out first because the table is moved in the same call, and its own name
    // must stay intact.
    std::string name = table.name;
    return registry.emplace(std::move(name), std::move(table)).first->second;
}

const ClassTable* RuntimeFindClass(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : &it->second;
}

std::shared_ptr<Object> RuntimeNewObject(const ClassTable& table) {
    if (!table.factory) {
        throw RuntimeException("class \"" + table.name + "\" cannot make objects");
    }
    return table.factory();
}

}  // namespace platform
