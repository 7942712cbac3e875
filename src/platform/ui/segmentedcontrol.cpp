/*
 * Forwards the members of segments, their list and the segmented control to functions in the
 * plug-in entry table, picked by slot at call time. The fields live in these classes, but the code
 * that reads and writes them is on the plug-in's side, so ExportSegmentedControlPlugin has to run
 * before the first segment is made or a forwarded member is called. Press is the exception: it
 * raises the event directly.
 */
#include "platform/ui/segmentedcontrol.h"

#include "platform/runtime/pluginentrypoints.h"
#include "platform/ui/propertydecls.h"

namespace platform {

namespace entries = segmentedcontrolentries;

const ClassTable& SegmentedControlItem::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "SegmentedControlItem",
        .base = &ObjectClass(),
        .factory = [] { return std::make_shared<SegmentedControlItem>(); },
    });
    return table;
}

// When the entry table isn't filled, the exception leaves the constructor, so no segment comes
// into being and the destructor doesn't run for it.
SegmentedControlItem::SegmentedControlItem() {
    PluginEntry<entries::ItemInit>(PluginSlot::SegmentedControlItem_Init)(*this);
}

// Destructors are noexcept by default, so a RuntimeException let through here would end the
// program.
SegmentedControlItem::~SegmentedControlItem() {
    // A segment may outlive the entry table at shutdown; its plug-in part then has nothing left
    // to release.
    try {
        PluginEntry<entries::ItemExit>(PluginSlot::SegmentedControlItem_Exit)(*this);
    } catch (const RuntimeException&) {
    }
}

std::string SegmentedControlItem::Title() const {
    return PluginEntry<entries::ItemTitleGet>(PluginSlot::SegmentedControlItem_TitleGet)(*this);
}

void SegmentedControlItem::SetTitle(const std::string& title) {
    PluginEntry<entries::ItemTitleSet>(PluginSlot::SegmentedControlItem_TitleSet)(*this, title);
}

int32_t SegmentedControlItem::Width() const {
    return PluginEntry<entries::ItemWidthGet>(PluginSlot::SegmentedControlItem_WidthGet)(*this);
}

void SegmentedControlItem::SetWidth(int32_t width) {
    PluginEntry<entries::ItemWidthSet>(PluginSlot::SegmentedControlItem_WidthSet)(*this, width);
}

const ClassTable& SegmentedControlItemProxy::Lookup() {
    // No factory is given, because a proxy needs its control at construction; the plug-in's
    // ItemsGet makes it instead.
    static const ClassTable& table = RuntimeNewClass({
        .name = "_SegmentedControlItemProxy",
        .base = &ObjectClass(),
    });
    return table;
}

// The control is held weakly, so a proxy that a caller keeps doesn't keep the control alive.
SegmentedControlItemProxy::SegmentedControlItemProxy(std::weak_ptr<SegmentedControl> control)
    : m_control(std::move(control)) {}

void SegmentedControlItemProxy::Append(std::shared_ptr<SegmentedControlItem> item) {
    PluginEntry<entries::ProxyAppend>(PluginSlot::SegmentedControlItemProxy_Append)(
        *this, std::move(item));
}

int32_t SegmentedControlItemProxy::Count() const {
    return PluginEntry<entries::ProxyCount>(PluginSlot::SegmentedControlItemProxy_Count)(*this);
}

std::shared_ptr<SegmentedControlItem> SegmentedControlItemProxy::Item(int32_t index) const {
    return PluginEntry<entries::ProxyItem>(PluginSlot::SegmentedControlItemProxy_Item)(*this,
                                                                                       index);
}

const ClassTable& SegmentedControl::Lookup() {
    // Action is the sole event added here, so it follows the fifteen inherited ones as number 15.
    // Both property setters end in the plug-in, just as a direct call does.
    static const ClassTable& table = RuntimeNewClass({
        .name = "SegmentedControl",
        .base = &RectControl::Lookup(),
        .events = {"Action"},
        .properties =
            {
                MemberProperty("MacControlStyle", &SegmentedControl::SetMacControlStyle),
                MemberProperty("SelectionType", &SegmentedControl::SetSelectionType),
            },
        .factory = [] { return std::make_shared<SegmentedControl>(); },
    });
    return table;
}

std::shared_ptr<SegmentedControlItemProxy> SegmentedControl::Items() {
    return PluginEntry<entries::ItemsGet>(PluginSlot::SegmentedControl_ItemsGet)(*this);
}

// MacControlStyle uses the same function types, so only the slot tells the two settings apart and
// the compiler can't catch a mix-up.
int32_t SegmentedControl::SelectionType() const {
    return PluginEntry<entries::SettingGet>(PluginSlot::SegmentedControl_SelectionTypeGet)(*this);
}

void SegmentedControl::SetSelectionType(int32_t type) {
    PluginEntry<entries::SettingSet>(PluginSlot::SegmentedControl_SelectionTypeSet)(*this, type);
}

int32_t SegmentedControl::MacControlStyle() const {
    return PluginEntry<entries::SettingGet>(PluginSlot::SegmentedControl_MacControlStyleGet)(*this);
}

void SegmentedControl::SetMacControlStyle(int32_t style) {
    PluginEntry<entries::SettingSet>(PluginSlot::SegmentedControl_MacControlStyleSet)(*this, style);
}

void SegmentedControl::SizeToFit() {
    PluginEntry<entries::SizeToFit>(PluginSlot::SegmentedControl_SizeToFit)(*this);
}

// Records no selection, only raises Action. The control must already be owned by a shared_ptr, as
// shared_from_this throws std::bad_weak_ptr otherwise.
void SegmentedControl::Press(int32_t index) {
    RaiseEvent(kOwnEvent, {Variant(shared_from_this()), Variant(index)});
}

}  // namespace platform
