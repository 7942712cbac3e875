/*
 * Fixes the layout of the plug-in entry table in two parallel lists: the slot numbers that callers
 * index with, and the signature texts that name the function for each slot. A signature is looked
 * up among the exported functions and the result stored at the same index, after which PluginEntry
 * reads it by slot. The two lists must therefore keep the same order.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

// The plug-in functions that the program imports, in the order of the entry table: the
// segmented-control plug-in's classes first, then the XML plug-in's. Every member of these
// classes calls its function through its slot.
enum class PluginSlot : size_t {
    SegmentedControlItem_Init,
    SegmentedControlItem_Exit,
    SegmentedControlItem_TitleGet,
    SegmentedControlItem_TitleSet,
    SegmentedControlItem_WidthGet,
    SegmentedControlItem_WidthSet,
    SegmentedControlItemProxy_Append,
    SegmentedControlItemProxy_Count,
    SegmentedControlItemProxy_Item,
    SegmentedControl_ItemsGet,
    SegmentedControl_SelectionTypeGet,
    SegmentedControl_SelectionTypeSet,
    SegmentedControl_MacControlStyleGet,
    SegmentedControl_MacControlStyleSet,
    SegmentedControl_SizeToFit,
    XmlNode_FirstChildGet,
    XmlNode_ChildCountGet,
    XmlNode_Child,
    XmlNode_NameGet,
    XmlNode_ValueGet,
    XmlNode_TypeGet,
    XmlDocument_Constructor,
    XmlDocument_LoadXml,
    XmlDocument_DocumentElementGet,
    // Stays last: its value is the number of slots, 24, and sizes the array below.
    Count
};

// XmlNode_Child is slot 17, and element 17 here is its signature. The text must equal the exported
// one exactly, as the lookup compares whole strings. A surplus entry fails to compile, but a
// missing one leaves an empty text at the end.
inline constexpr std::array<std::string_view, static_cast<size_t>(PluginSlot::Count)>
    kPluginImports = {
        "SegmentedControlItem.__init",
        "SegmentedControlItem.__exit",
        "SegmentedControlItem.Title.Get",
        "SegmentedControlItem.Title.Set",
        "SegmentedControlItem.Width.Get",
        "SegmentedControlItem.Width.Set",
        "_SegmentedControlItemProxy.Append(item as SegmentedControlItem)",
        "_SegmentedControlItemProxy.Count as Integer",
        "_SegmentedControlItemProxy.Item(index as Integer) as SegmentedControlItem",
        "SegmentedControl.Items.Get",
        "SegmentedControl.SelectionType.Get",
        "SegmentedControl.SelectionType.Set",
        "SegmentedControl.MacControlStyle.Get",
        "SegmentedControl.MacControlStyle.Set",
        "SegmentedControl.SizeToFit",
        "XmlNode.FirstChild.Get",
        "XmlNode.ChildCount.Get",
        "XmlNode.Child(index as Integer) as XmlNode",
        "XmlNode.Name.Get",
        "XmlNode.Value.Get",
        "XmlNode.Type.Get",
        "XmlDocument.Constructor",
        "XmlDocument.LoadXml(doc as String)",
        "XmlDocument.DocumentElement.Get",
};

}  // namespace platform
