/*
 * Does the actual work of the segmented control: it reads and writes the private fields, which the
 * classes open to it as a friend, and tells the control's peer of changes.
 * ExportSegmentedControlPlugin puts each function in its slot, and the public members fetch it
 * from there. Appending goes from a proxy through ControlOf to the control's own segment list, so
 * all proxies of one control see the same segments.
 */
#include "platform/ui/segmentedcontrolplugin.h"

#include <string>

#include "platform/runtime/nil.h"
#include "platform/runtime/pluginentrypoints.h"
#include "platform/ui/segmentedcontrol.h"

namespace platform {

// The plug-in's side of the segmented control: the functions that the entry table points at.
struct SegmentedControlPlugin {
    static void ItemInit(SegmentedControlItem& item) {
        item.m_title.clear();
        item.m_width = 0;
    }
    // Runs from the body of the segment's destructor, while the members still exist, so the
    // reference must not be kept beyond the call.
    static void ItemExit(SegmentedControlItem& item) { item.m_title = std::string(); }
    static std::string ItemTitleGet(const SegmentedControlItem& item) { return item.m_title; }
    static void ItemTitleSet(SegmentedControlItem& item, const std::string& title) {
        item.m_title = title;
    }
    static int32_t ItemWidthGet(const SegmentedControlItem& item) { return item.m_width; }
    static void ItemWidthSet(SegmentedControlItem& item, int32_t width) { item.m_width = width; }

    // Raises NilObjectException when the control is gone. A successful lock means that another
    // owner exists, and the returned reference relies on that owner for the length of the call.
    static SegmentedControl& ControlOf(const SegmentedControlItemProxy& proxy) {
        return Deref(proxy.m_control.lock());
    }
    static void ProxyAppend(SegmentedControlItemProxy& proxy,
                            std::shared_ptr<SegmentedControlItem> item) {
        // Checked before the move, which empties item, and before the list grows. Because nil
        // never gets in this way, SizeToFit can follow each stored pointer without a null test.
        Deref(item);
        SegmentedControl& control = ControlOf(proxy);
        control.m_segments.push_back(std::move(item));
        control.Notify(Change::Children);
    }
    static int32_t ProxyCount(const SegmentedControlItemProxy& proxy) {
        return static_cast<int32_t>(ControlOf(proxy).m_segments.size());
    }
    static std::shared_ptr<SegmentedControlItem> ProxyItem(const SegmentedControlItemProxy& proxy,
                                                           int32_t index) {
        const auto& segments = ControlOf(proxy).m_segments;
        // The sign test comes first, so the cast to size_t only sees values that it keeps
        // unchanged. With three segments, index 3 fails with a stated range of 0 to 2; with none,
        // the signed 64-bit subtraction gives an upper bound of -1 where an unsigned one would
        // wrap.
        if (index < 0 || static_cast<size_t>(index) >= segments.size()) {
            throw RuntimeException("segment " + std::to_string(index) + " is outside 0 to " +
                                   std::to_string(static_cast<int64_t>(segments.size()) - 1));
        }
        return segments[static_cast<size_t>(index)];
    }

    // Each call makes a new proxy. A static cast is enough to get back from the base type of
    // shared_from_this, because the argument is already a SegmentedControl.
    static std::shared_ptr<SegmentedControlItemProxy> ItemsGet(SegmentedControl& control) {
        return std::make_shared<SegmentedControlItemProxy>(
            std::static_pointer_cast<SegmentedControl>(control.shared_from_this()));
    }
    static int32_t SelectionTypeGet(const SegmentedControl& control) {
        return control.m_selectionType;
    }
    static void SelectionTypeSet(SegmentedControl& control, int32_t type) {
        control.m_selectionType = type;
        control.Notify(Change::Settings);
    }
    static int32_t MacControlStyleGet(const SegmentedControl& control) {
        return control.m_macControlStyle;
    }
    static void MacControlStyleSet(SegmentedControl& control, int32_t style) {
        control.m_macControlStyle = style;
        control.Notify(Change::Settings);
    }
    // Segments 40, 0 and 60 wide give 100, and a control without segments gets 0. SetWidth stores
    // the sum and sends the Bounds notice.
    static void SizeToFit(SegmentedControl& control) {
        int32_t width = 0;
        for (const auto& segment : control.m_segments) width += segment->m_width;
        control.SetWidth(width);
    }
};

// Each type argument must be the one that segmentedcontrol.cpp uses with the same slot. The two
// settings share their types, so a swapped pair of slots would still compile.
void ExportSegmentedControlPlugin() {
    using P = SegmentedControlPlugin;
    namespace e = segmentedcontrolentries;
    ExportPluginFunction<e::ItemInit>(PluginSlot::SegmentedControlItem_Init, &P::ItemInit);
    ExportPluginFunction<e::ItemExit>(PluginSlot::SegmentedControlItem_Exit, &P::ItemExit);
    ExportPluginFunction<e::ItemTitleGet>(PluginSlot::SegmentedControlItem_TitleGet,
                                          &P::ItemTitleGet);
    ExportPluginFunction<e::ItemTitleSet>(PluginSlot::SegmentedControlItem_TitleSet,
                                          &P::ItemTitleSet);
    ExportPluginFunction<e::ItemWidthGet>(PluginSlot::SegmentedControlItem_WidthGet,
                                          &P::ItemWidthGet);
    ExportPluginFunction<e::ItemWidthSet>(PluginSlot::SegmentedControlItem_WidthSet,
                                          &P::ItemWidthSet);
    ExportPluginFunction<e::ProxyAppend>(PluginSlot::SegmentedControlItemProxy_Append,
                                         &P::ProxyAppend);
    ExportPluginFunction<e::ProxyCount>(PluginSlot::SegmentedControlItemProxy_Count,
                                        &P::ProxyCount);
    ExportPluginFunction<e::ProxyItem>(PluginSlot::SegmentedControlItemProxy_Item, &P::ProxyItem);
    ExportPluginFunction<e::ItemsGet>(PluginSlot::SegmentedControl_ItemsGet, &P::ItemsGet);
    ExportPluginFunction<e::SettingGet>(PluginSlot::SegmentedControl_SelectionTypeGet,
                                        &P::SelectionTypeGet);
    ExportPluginFunction<e::SettingSet>(PluginSlot::SegmentedControl_SelectionTypeSet,
                                        &P::SelectionTypeSet);
    ExportPluginFunction<e::SettingGet>(PluginSlot::SegmentedControl_MacControlStyleGet,
                                        &P::MacControlStyleGet);
    ExportPluginFunction<e::SettingSet>(PluginSlot::SegmentedControl_MacControlStyleSet,
                                        &P::MacControlStyleSet);
    ExportPluginFunction<e::SizeToFit>(PluginSlot::SegmentedControl_SizeToFit, &P::SizeToFit);
}

}  // namespace platform
