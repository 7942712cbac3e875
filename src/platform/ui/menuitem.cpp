/*
 * Keeps a tree of menu items, finds items in it by name and raises the Action event when one is
 * chosen. MenuBar derives from MenuItem, so a bar is the root of such a tree and is searched and
 * filled by the same methods. QuitMenuItem binds Action to its own handler, which asks the current
 * event loop to quit. The class tables share one dispatch order, which MenuBar extends at the end.
 */
#include "platform/ui/menuitem.h"

#include <utility>

#include "platform/runtime/eventloop.h"
#include "platform/runtime/nil.h"

namespace platform {

namespace {

// MenuItem's virtual operations; overloads each take their own slot, in this order.
std::vector<std::string> MenuItemDispatchOrder() {
    // Repeated names are separate overloads, so removing a seeming duplicate would shift the slots
    // after it.
    return {"Enable",      "Close",       "Item",   "Count",  "Child",   "Append",
            "Insert",      "Remove",      "Remove", "Remove", "_Lookup", "_Lookup",
            "MenuItem",    "Constructor", "PopUp",  "PopUp",  "_Swap",   "_DisableEntirely",
            "_SelfEnable", "MenuItem"};
}

}  // namespace

const ClassTable& MenuItem::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "MenuItem",
        .base = &ObjectClass(),
        .dispatchOrder = MenuItemDispatchOrder(),
        .events = {"Action"},
        .factory = [] { return std::make_shared<MenuItem>(); },
    });
    return table;
}

// A state object has nothing to set up: a native peer mirrors the tree once it is installed.
void MenuItem::Constructor() {}

const std::string& MenuItem::KeyboardShortcut() const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::string none;
    return m_shortcut ? *m_shortcut : none;
}

void MenuItem::Append(std::shared_ptr<MenuItem> item) {
    // Runs before the item is stored; Child and Lookup call through the children with no null
    // test, so the list must not hold nil.
    Deref(item);
    m_children.push_back(std::move(item));
}

std::shared_ptr<MenuItem> MenuItem::Item(int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

std::shared_ptr<MenuItem> MenuItem::Child(std::string_view name) const {
    // Searches direct children only and returns the first match; the name must match exactly.
    for (const auto& child : m_children) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

std::shared_ptr<MenuItem> MenuItem::Lookup(std::string_view name) const {
    // Depth first in child order: the stack holds the items still to visit, the next on top.
    std::vector<std::shared_ptr<MenuItem>> pending(m_children.rbegin(), m_children.rend());
    while (!pending.empty()) {
        auto item = std::move(pending.back());
        pending.pop_back();
        if (item->Name() == name) return item;
        pending.insert(pending.end(), item->m_children.rbegin(), item->m_children.rend());
    }
    return nullptr;
}

bool MenuItem::Choose() {
    Variant result = RaiseEvent(Action);
    // The type is tested first, so a result that is not a Boolean counts as false.
    return result.Type() == Variant::Kind::Boolean && result.BooleanValue();
}

const ClassTable& MenuBar::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "MenuBar",
        .base = &MenuItem::Lookup(),
        .dispatchOrder =
            [] {
                auto order = MenuItemDispatchOrder();
                order.push_back("_InstallClone");
                order.push_back("__DependencyList");
                return order;
            }(),
        .factory = [] { return std::make_shared<MenuBar>(); },
    });
    return table;
}

const ClassTable& QuitMenuItem::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "QuitMenuItem",
        .base = &MenuItem::Lookup(),
        .dispatchOrder = MenuItemDispatchOrder(),
        .eventBindings = {{MenuItem::Action, "Event_Action",
                           [](Object& item, const Arguments&) -> Variant {
                               // The cast relies on the binding belonging to QuitMenuItem's table,
                               // so the object must be of that class or derived from it.
                               return static_cast<QuitMenuItem&>(item).Event_Action();
                           }}},
        .factory = [] { return std::make_shared<QuitMenuItem>(); },
    });
    return table;
}

bool QuitMenuItem::Event_Action() { return QuitMenuAction(); }

// The event loop's answer is passed back as the handler's result, which Choose reads as its
// Boolean.
bool QuitMenuAction() { return CurrentEventLoop().Quit(); }

}  // namespace platform
