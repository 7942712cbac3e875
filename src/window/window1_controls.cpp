/*
 * Builds the window's ten controls, gives them their design-time settings and connects five of
 * them to handler methods. The settings are property lists put together at compile time from
 * shared blocks and looked up by control name at run time. CreateControls0 makes each object,
 * enters it in the window under its name, applies its list and, where there is a handler, attaches
 * a delegate that unpacks the event's arguments and calls the Window1 method. The name is what
 * links these steps to the accessors, so list, lookup table, creation call and accessor must spell
 * it alike.
 */
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/runtime/delegate.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/nil.h"
#include "platform/ui/groupbox.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/propertylist.h"
#include "platform/ui/propertylistwriter.h"
#include "platform/ui/pushbutton.h"
#include "platform/ui/segmentedcontrol.h"
#include "platform/ui/showurl.h"
#include "platform/ui/textfield.h"
#include "window/window1.h"
#include "window/window1_handlerwindow.h"
#include "window/window1_propertylists.h"

using namespace platform;

namespace {

namespace pl = platform::propertylist;

// The forum thread that the bottom button opens.
constexpr std::string_view kForumHost = "forum.umbrin-central.example";
constexpr int32_t kForumThread = 4127;

// No control belongs to a control array.
constexpr int32_t kNoArrayIndex = std::numeric_limits<int32_t>::min();
// Three segments of this width take 3 * 91 = 273, which fits in the 286 that the property list
// gives the control.
constexpr int32_t kSegmentWidth = 91;

// The twelve entries every control's list begins with: the name, the bounds, the locks (left,
// top, right, bottom) and the tab index.
template <size_t N>
consteval auto Head(const char (&name)[N], int32_t left, int32_t top, int32_t width, int32_t height,
                    bool lockLeft, bool lockTop, bool lockRight, bool lockBottom,
                    int32_t tabIndex) {
    // The locks decide what a resize does: two opposite locks stretch the control, a right or
    // bottom lock alone moves it. SectionBox, locked left, top and bottom, therefore grows in
    // height with the window and keeps its width.
    return pl::MakePropertyList(
        pl::String("Name", name), pl::Integer("Index", kNoArrayIndex), pl::Integer("Left", left),
        pl::Integer("Top", top), pl::Integer("Width", width), pl::Integer("Height", height),
        pl::Boolean("LockLeft", lockLeft), pl::Boolean("LockTop", lockTop),
        pl::Boolean("LockRight", lockRight), pl::Boolean("LockBottom", lockBottom),
        pl::Integer("TabPanelIndex", 0), pl::Integer("TabIndex", tabIndex));
}

// Spliced into the list of every control here except the segmented control, so a change of font
// settings reaches all of those at once.
consteval auto SystemFont() {
    return pl::MakePropertyList(pl::String("TextFont", "System"), pl::Boolean("Bold", false),
                                pl::Boolean("Italic", false), pl::Boolean("Underline", false));
}

consteval auto NoDataBinding() {
    return pl::MakePropertyList(pl::String("DataSource", ""), pl::String("DataField", ""));
}

template <size_t H, size_t C, size_t P>
consteval auto GroupBoxList(const pl::Bytes<H>& head, const char (&caption)[C],
                            const char (&parent)[P]) {
    return pl::MakePropertyList(head, pl::String("Caption", caption), pl::Boolean("Enabled", true),
                                pl::Boolean("Visible", true), pl::String("HelpTag", ""),
                                pl::Boolean("AutoDeactivate", true), SystemFont(),
                                pl::String("InitialParent", parent));
}

// The headings go in as InitialValue, because HasHeading is on. One column is just the starting
// state: for CmpBox, ChangeComparison replaces the column count, the widths and the headings
// whenever it runs.
template <size_t H, size_t V, size_t P>
consteval auto ListboxList(const pl::Bytes<H>& head, const char (&headings)[V],
                           bool horizontalScrollbar, int32_t verticalGridLines, bool resizable,
                           const char (&parent)[P]) {
    return pl::MakePropertyList(
        head, pl::Boolean("TabStop", true), pl::Boolean("Visible", true), pl::String("HelpTag", ""),
        pl::Boolean("AutoDeactivate", true), pl::Boolean("Enabled", true),
        pl::Boolean("Border", true), pl::Integer("ColumnCount", 1), pl::String("ColumnWidths", ""),
        pl::Boolean("HasHeading", true), pl::Boolean("UseFocusRing", true),
        pl::String("InitialValue", headings), pl::Integer("HeadingIndex", -1),
        pl::Boolean("ScrollbarHorizontal", horizontalScrollbar),
        pl::Boolean("ScrollBarVertical", true), pl::Integer("GridLinesHorizontal", 0),
        pl::Integer("GridLinesVertical", verticalGridLines), pl::Integer("DefaultRowHeight", -1),
        pl::Integer("_ScrollWidth", -1), SystemFont(), pl::Boolean("Hierarchical", false),
        pl::Boolean("EnableDrag", false), pl::Boolean("EnableDragReorder", false),
        pl::Boolean("RequiresSelection", false), pl::Integer("SelectionType", 0),
        pl::Boolean("ColumnsResizable", resizable), pl::Boolean("AutoHideScrollbars", true),
        NoDataBinding(), pl::String("InitialParent", parent));
}

// Takes no parent argument, so the three buttons share one InitialParent and are numbered together
// with the two group boxes: GroupBox1 0, GroupBox2 1, PushButton1 2, PushButton5 3, PushButton2 4.
// The controls that name a group box as parent are numbered apart from these, which is why 3 and 4
// occur again among them.
template <size_t H, size_t C>
consteval auto PushButtonList(const pl::Bytes<H>& head, const char (&caption)[C], bool isDefault) {
    return pl::MakePropertyList(head, pl::Boolean("TabStop", true), pl::String("Caption", caption),
                                pl::Boolean("Default", isDefault), pl::Boolean("Cancel", false),
                                pl::Boolean("Enabled", true), pl::Boolean("Visible", true),
                                pl::String("HelpTag", ""), pl::Boolean("AutoDeactivate", true),
                                pl::Enumeration("ButtonStyle", 0), SystemFont(),
                                pl::String("InitialParent", ""));
}

constexpr auto kGroupBox1 =
    GroupBoxList(Head("GroupBox1", 20, 14, 326, 523, true, true, false, true, 0), "Section", "");

constexpr auto kSectionBox =
    ListboxList(Head("SectionBox", 40, 34, 286, 351, true, true, false, true, 3), "Section", false,
                0, false, "GroupBox1");

constexpr auto kSegmentedControl1 = pl::MakePropertyList(
    Head("SegmentedControl1", 40, 397, 286, 22, true, false, false, true, 4),
    pl::Boolean("Visible", true), pl::Boolean("Enabled", true), pl::Integer("MacControlStyle", 0),
    pl::Integer("SelectionType", 2), pl::String("InitialParent", "GroupBox1"));

// LimitText keeps the prefix to four characters. The folder branch of SegmentedControl1_Action
// compares this text with the start of each file name, so a longer prefix would need a higher
// limit here.
constexpr auto kTextField1 = pl::MakePropertyList(
    Head("TextField1", 139, 431, 187, 22, true, false, false, true, 5),
    pl::Boolean("TabStop", true), pl::Boolean("Border", true), pl::Boolean("Password", false),
    pl::Boolean("UseFocusRing", true), pl::Color("TextColor", 0x000000),
    pl::Color("BackColor", 0xFFFFFF), pl::Boolean("Enabled", true), pl::String("Format", ""),
    pl::Boolean("Visible", true), pl::String("HelpTag", ""), pl::Boolean("AutoDeactivate", true),
    SystemFont(), pl::String("CueText", ""), pl::String("Text", ""), pl::String("Mask", ""),
    pl::Boolean("ReadOnly", false), pl::Integer("LimitText", 4), pl::Boolean("AcceptTabs", false),
    pl::Integer("Alignment", 3), pl::Boolean("AutomaticallyCheckSpelling", false), NoDataBinding(),
    pl::String("InitialParent", "GroupBox1"));

constexpr auto kLabel1 =
    pl::MakePropertyList(Head("Label1", 40, 432, 87, 20, true, false, false, true, 6),
                         pl::String("Text", "Prefix to search:"), pl::Integer("TextAlign", 0),
                         pl::Color("TextColor", 0x000000), pl::Boolean("Multiline", false),
                         pl::Boolean("Enabled", true), pl::Boolean("Visible", true),
                         pl::Boolean("Selectable", false), pl::Boolean("Transparent", false),
                         pl::String("HelpTag", ""), pl::Boolean("AutoDeactivate", true),
                         SystemFont(), NoDataBinding(), pl::String("InitialParent", "GroupBox1"));

constexpr auto kGroupBox2 =
    GroupBoxList(Head("GroupBox2", 375, 14, 612, 523, true, true, true, true, 1), "Comparison", "");

// Locked on all four sides, so the table takes up the whole growth of the window in both
// directions. Its columns can outgrow that space, one for each field of a section, hence the
// horizontal scrollbar and the resizable columns that SectionBox does without.
constexpr auto kCmpBox = ListboxList(Head("CmpBox", 385, 34, 592, 487, true, true, true, true, 3),
                                     "Files", true, 2, true, "GroupBox2");

// The one default button of the three. It runs from 20 to 20 + 967 = 987, the right edge of
// GroupBox2 (375 + 612), and its left, right and bottom locks keep it below both boxes at that
// full width.
constexpr auto kPushButton1 =
    PushButtonList(Head("PushButton1", 20, 549, 967, 22, true, false, true, true, 2),
                   "Umbrin Central Forum", true);

// This button and PushButton2 lie within the bounds of GroupBox1 but do not name it as their
// parent. Their locks match those of the controls at the foot of that box, so they move down
// together with them.
constexpr auto kPushButton5 = PushButtonList(
    Head("PushButton5", 40, 499, 286, 22, true, false, false, true, 3), "Clear", false);

constexpr auto kPushButton2 = PushButtonList(
    Head("PushButton2", 40, 465, 286, 22, true, false, false, true, 4), "Remove File", false);

// Makes one control: a new object of class C, constructed and entered under name, then its text
// unit (every class but the segmented control) and its property list. From its entry on, the
// control is reached through the registry only.
template <class C>
void NewControl(Window1& window, const std::string& name) {
    auto control = RuntimeCheckCast<C>(window.New(C::Lookup()));
    Deref(control).Constructor();
    // The move empties the local pointer, so the steps below have to fetch the control by name
    // again.
    window.AddControl(name, std::move(control));
    // The test is made at compile time, so the call below is not even instantiated for
    // SegmentedControl, which need not have a SetTextUnit.
    if constexpr (!std::is_same_v<C, SegmentedControl>) {
        Deref(RuntimeCheckCast<C>(window.ControlByName(name))).SetTextUnit(FontUnits::Default);
    }
    // A name that has no list raises RuntimeException here, when the control has already been
    // entered in the window.
    SetProperties(Deref(window.ControlByName(name)), Window1ControlProperties(name));
}

// The order of the titles is a contract with SegmentedControl1_Action, which switches on the
// segment's index: 0 opens one file, 1 several, 2 a folder. Reordering or inserting a title means
// changing that switch too. The control must already be entered in the window, since it is fetched
// by name.
void AddSegments(Window1& window) {
    auto control = window.SegmentedControl1();
    for (const char* title : {"Single File", "Multiple Files", "Folder"}) {
        auto segment =
            RuntimeCheckCast<SegmentedControlItem>(window.New(SegmentedControlItem::Lookup()));
        // Title and width are set while the local pointer still holds the segment; Append below is
        // handed the pointer itself.
        Deref(segment).SetTitle(title);
        segment->SetWidth(kSegmentWidth);
        Deref(Deref(control).Items()).Append(std::move(segment));
    }
    // The list has set both already; set again once the segments are in.
    Deref(control).SetSelectionType(2);
    control->SetMacControlStyle(0);
    // Has to come after the segments and their widths are in, since it fits the control to them:
    // the width goes from the 286 of the list to 273.
    control->SizeToFit();
}

template <class T>
std::shared_ptr<T> ObjectArgument(const Arguments& args, size_t index) {
    // Checked before the access, because indexing past the end of the arguments would be
    // undefined; a short argument list becomes a RuntimeException instead.
    if (index >= args.size()) throw RuntimeException("an event argument is missing");
    return RuntimeCheckCast<T>(args[index].ObjectValue());
}

// A handler that receives the control that raised the event.
template <class C>
Delegate::Method ControlHandler(void (Window1::*member)(std::shared_ptr<C>)) {
    // The member pointer is captured by value, so the closure stays valid after this function
    // returns. The window is not captured: it arrives as target on each call, and HandlerWindow
    // raises if that is not a Window1.
    return [member](Object* target, const Arguments& args) {
        (HandlerWindow(target).*member)(ObjectArgument<C>(args, 0));
        // The handlers return nothing, but a delegate method has to yield a Variant, so an empty
        // one stands for no result.
        return Variant();
    };
}

// A handler that receives the segmented control and the index of the pressed segment.
Delegate::Method SegmentHandler(void (Window1::*member)(std::shared_ptr<SegmentedControl>,
                                                        int32_t)) {
    return [member](Object* target, const Arguments& args) {
        // Both arguments are checked up front, because C++ does not fix the order in which the
        // call below evaluates them: args[1] could be read before ObjectArgument has checked
        // anything.
        if (args.size() < 2) throw RuntimeException("an event argument is missing");
        (HandlerWindow(target).*member)(ObjectArgument<SegmentedControl>(args, 0),
                                        args[1].IntegerValue());
        return Variant();
    };
}

// Binds handler, a method of window, to the first event of the control's own class.
void Wire(Window1& window, const std::string& name, Delegate::Method handler,
          std::string signature) {
    // The control is looked up by name, so NewControl must have run for it first.
    auto control = window.ControlByName(name);
    // shared_from_this needs a window that a shared_ptr already owns. The controls therefore
    // cannot be created from the window's constructor, where the call would throw
    // std::bad_weak_ptr.
    auto delegate = RuntimeCreateDelegate(std::move(handler), window.shared_from_this(),
                                          std::move(signature), DelegateKind::Method);
    RuntimeAddEventHandler(Deref(control), RectControl::kOwnEvent, std::move(delegate));
}

}  // namespace

// The match is exact, case included: "cmpbox" does not find "CmpBox" and raises. The returned view
// refers to a constant with static storage, so it stays valid for the whole run of the program.
std::string_view Window1ControlProperties(std::string_view controlName) {
    // A new control needs an entry here as well as a list and a NewControl call; without the
    // entry, its creation raises.
    static constexpr std::pair<std::string_view, std::string_view> kLists[] = {
        {"GroupBox1", kGroupBox1.View()},
        {"SectionBox", kSectionBox.View()},
        {"SegmentedControl1", kSegmentedControl1.View()},
        {"TextField1", kTextField1.View()},
        {"Label1", kLabel1.View()},
        {"GroupBox2", kGroupBox2.View()},
        {"CmpBox", kCmpBox.View()},
        {"PushButton1", kPushButton1.View()},
        {"PushButton5", kPushButton5.View()},
        {"PushButton2", kPushButton2.View()},
    };
    for (const auto& [name, list] : kLists) {
        if (name == controlName) return list;
    }
    throw RuntimeException("no property list for a control named \"" + std::string(controlName) +
                           "\"");
}

void Window1::CreateControls() { CreateControls0(); }

// Each group box is made before the controls that name it as InitialParent. Each Wire follows the
// NewControl of the same name, so a handler is not yet attached while the property list is being
// applied and cannot run on a half-built window.
void Window1::CreateControls0() {
    NewControl<GroupBox>(*this, "GroupBox1");

    NewControl<Listbox>(*this, "SectionBox");
    Wire(*this, "SectionBox", ControlHandler(&Window1::SectionBox_Change), "( Listbox )");

    NewControl<SegmentedControl>(*this, "SegmentedControl1");
    // The segments go in before the handler is attached, so filling the control cannot start a
    // file load.
    AddSegments(*this);
    Wire(*this, "SegmentedControl1", SegmentHandler(&Window1::SegmentedControl1_Action),
         "( SegmentedControl, Int32 )");

    // Has no handler: its text is read at the moment a folder is loaded, so typing a new prefix
    // does not filter files that are already in the set.
    NewControl<TextField>(*this, "TextField1");
    NewControl<Label>(*this, "Label1");
    NewControl<GroupBox>(*this, "GroupBox2");
    // Has no handler either. PushButton2_Action asks it for the selected row when a file is to be
    // removed.
    NewControl<Listbox>(*this, "CmpBox");

    NewControl<PushButton>(*this, "PushButton1");
    Wire(*this, "PushButton1", ControlHandler(&Window1::PushButton1_Action), "( PushButton )");

    NewControl<PushButton>(*this, "PushButton5");
    Wire(*this, "PushButton5", ControlHandler(&Window1::PushButton5_Action), "( PushButton )");

    NewControl<PushButton>(*this, "PushButton2");
    Wire(*this, "PushButton2", ControlHandler(&Window1::PushButton2_Action), "( PushButton )");
}

// Like the other accessors, this looks the control up on each call and casts it to its class, so
// there is no cached pointer to keep in step with the window. They are of use once CreateControls0
// has entered the control.
std::shared_ptr<GroupBox> Window1::GroupBox1() const {
    return RuntimeCheckCast<GroupBox>(ControlByName("GroupBox1"));
}

std::shared_ptr<SegmentedControl> Window1::SegmentedControl1() const {
    return RuntimeCheckCast<SegmentedControl>(ControlByName("SegmentedControl1"));
}

std::shared_ptr<Label> Window1::Label1() const {
    return RuntimeCheckCast<Label>(ControlByName("Label1"));
}

std::shared_ptr<GroupBox> Window1::GroupBox2() const {
    return RuntimeCheckCast<GroupBox>(ControlByName("GroupBox2"));
}

std::shared_ptr<PushButton> Window1::PushButton1() const {
    return RuntimeCheckCast<PushButton>(ControlByName("PushButton1"));
}

std::shared_ptr<PushButton> Window1::PushButton5() const {
    return RuntimeCheckCast<PushButton>(ControlByName("PushButton5"));
}

std::shared_ptr<PushButton> Window1::PushButton2() const {
    return RuntimeCheckCast<PushButton>(ControlByName("PushButton2"));
}

// The button arrives because ControlHandler passes the sender to every handler it wraps; nothing
// here depends on it, nor on the loaded files.
void Window1::PushButton1_Action(std::shared_ptr<PushButton> /*button*/) {
    ShowURL("http://" + std::string(kForumHost) +
            "/community/forum/viewtopic.php?id=" + std::to_string(kForumThread));
}
