/*
 * Checks that the Qt widgets made for the platform's controls mirror them in both directions. Each
 * test sets up control objects, has a peer widget made for each inside a bare content widget, then
 * acts on one side and looks at the other: clicks and typing must reach the control, and changes
 * to the control must reach the widget. Bounds, names, tab order, accessibility and the behaviour
 * on window resize are covered too. The bounds are largely those of the comparison window.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QValidator>
#include <memory>
#include <string>
#include <vector>

#include "peertestsupport.h"
#include "platform/qt/controlpeers.h"
#include "platform/qt/taborder.h"
#include "platform/ui/groupbox.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/pushbutton.h"
#include "platform/ui/segmentedcontrol.h"
#include "platform/ui/textfield.h"
#include "platform/ui/window.h"
#include "support/pluginentries.h"

using namespace platform;

namespace {

// Sets the name and bounds directly, without a window or a property list. QRect serves as a plain
// left, top, width, height tuple here, and the name is what the peer later bears as its object
// name.
template <class C>
std::shared_ptr<C> MakeControl(const std::string& name, QRect bounds) {
    auto control = std::make_shared<C>();
    control->SetName(name);
    control->SetLeft(bounds.x());
    control->SetTop(bounds.y());
    control->SetWidth(bounds.width());
    control->SetHeight(bounds.height());
    return control;
}

QRect BoundsOf(const RectControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// Each test gets a fresh content widget, while the plugin entry points are filled once for the
// whole suite. As a fixture member, content is destroyed after the test body's local controls, so
// widgets parented to it outlive the controls they were made for.
class ControlsPeersTest : public testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::FillPluginEntrypoints(); }
    void SetUp() override { content.resize(1000, 581); }
    QWidget content;
};

TEST_F(ControlsPeersTest, SegmentsSitSideBySideAndEachClickPressesItsIndex) {
    auto control = MakeControl<SegmentedControl>("Segments", {40, 397, 286, 22});
    for (const char* title : {"Single File", "Multiple Files", "Folder"}) {
        auto segment = std::make_shared<SegmentedControlItem>();
        segment->SetTitle(title);
        segment->SetWidth(91);
        control->Items()->Append(segment);
    }
    // Shrinks the width from 286 to 3 * 91 = 273 before the peer is made; the geometry check below
    // relies on that.
    control->SizeToFit();
    QWidget* widget = qt::CreateControlPeer(*control, &content);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), QRect(40, 397, 273, 22));
    // Recording starts before the first click, so the count in the loop covers every press.
    const auto actions = guitest::RecordEvent(*control, SegmentedControl::kOwnEvent);
    content.show();

    const QString titles[] = {u"Single File"_qs, u"Multiple Files"_qs, u"Folder"_qs};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        // The middle of each segment in the peer's coordinates, with halves rounded down: x is 45,
        // 136 and 227, y is 11.
        const QPoint centre(91 * index + 45, 11);
        auto* segment = qobject_cast<QPushButton*>(widget->childAt(centre));
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->text(), titles[index]);
        EXPECT_EQ(segment->geometry(), QRect(91 * index, 0, 91, 22));
        EXPECT_FALSE(segment->isCheckable());
        // mouseClick wants a position in the segment's own coordinates, so the centre is mapped:
        // for index 1, 136 - 91 = 45.
        QTest::mouseClick(segment, Qt::LeftButton, {}, segment->mapFrom(widget, centre));
        // The list grows over the whole loop, so index + 1 entries means exactly one event per
        // click. It is an ASSERT because back() on an empty list would be undefined.
        ASSERT_EQ(actions->size(), static_cast<size_t>(index + 1));
        EXPECT_EQ(actions->back().sender, control.get());
        EXPECT_EQ(actions->back().index, index);
    }
}

TEST_F(ControlsPeersTest, TextFieldRefusesCharactersBeyondItsLimit) {
    auto field = MakeControl<TextField>("Prefix", {139, 431, 187, 22});
    // Set before the peer is made, so the widget starts out with the limit.
    field->SetLimitText(4);
    auto* edit = qobject_cast<QLineEdit*>(qt::CreateControlPeer(*field, &content));
    ASSERT_NE(edit, nullptr);
    content.show();

    // Five keys are sent and the fifth is dropped. The control must hold the same four characters
    // as the widget, which shows that typing is passed on.
    QTest::keyClicks(edit, u"ABCDE"_qs);
    EXPECT_EQ(edit->text(), u"ABCD"_qs);
    EXPECT_EQ(field->Text(), "ABCD");

    // The other direction: text set on the control has to appear in the widget.
    field->SetText("wxyz");
    EXPECT_EQ(edit->text(), u"wxyz"_qs);

    // The limit counts characters: four beyond the BMP fit, a fifth of any kind does not.
    QString emoji =
        QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    // validate takes text and cursor by non-const reference, hence the named variables. Each of
    // these characters takes two UTF-16 units, so the string has a size of 8; a limit that counted
    // units would refuse it.
    int cursor = 0;
    EXPECT_EQ(edit->validator()->validate(emoji, cursor), QValidator::Acceptable);
    // Now five characters, or nine units. Invalid is the state in which a QLineEdit refuses the
    // edit altogether, whereas Intermediate would let it through.
    emoji += u'x';
    EXPECT_EQ(edit->validator()->validate(emoji, cursor), QValidator::Invalid);
}

TEST_F(ControlsPeersTest, CaptionedControlsShowTheirState) {
    auto box = MakeControl<GroupBox>("Box", {20, 14, 326, 523});
    box->SetCaption("Section");
    auto label = MakeControl<Label>("Caption", {40, 432, 87, 20});
    label->SetText("Prefix to search:");
    auto forum = MakeControl<PushButton>("Forum", {20, 549, 967, 22});
    forum->SetCaption("Forum");
    forum->SetDefault(true);
    auto clear = MakeControl<PushButton>("Clear", {40, 499, 286, 22});
    clear->SetCaption("Clear");

    // The box comes last here, and still stands behind the label it frames.
    auto* text = qobject_cast<QLabel*>(qt::CreateControlPeer(*label, &content));
    auto* forumButton = qobject_cast<QPushButton*>(qt::CreateControlPeer(*forum, &content));
    auto* clearButton = qobject_cast<QPushButton*>(qt::CreateControlPeer(*clear, &content));
    auto* frame = qobject_cast<QGroupBox*>(qt::CreateControlPeer(*box, &content));
    // qobject_cast gives null for a widget of another class, so this also checks that each control
    // gets the expected kind of widget.
    ASSERT_TRUE(text && forumButton && clearButton && frame);
    content.show();

    EXPECT_EQ(frame->title(), u"Section"_qs);
    // The point lies in the label (40 to 127 across, 432 to 452 down) and in the box as well.
    // childAt returns the topmost visible child, so finding the label shows that the box is behind
    // it.
    EXPECT_EQ(content.childAt(60, 440), text);
    EXPECT_EQ(text->text(), u"Prefix to search:"_qs);
    EXPECT_EQ(forumButton->text(), u"Forum"_qs);
    EXPECT_TRUE(forumButton->isDefault());
    EXPECT_FALSE(clearButton->isDefault());

    // Two clicks must give two separate events, each with the button's control as sender.
    const auto presses = guitest::RecordEvent(*forum, PushButton::kOwnEvent);
    QTest::mouseClick(forumButton, Qt::LeftButton);
    QTest::mouseClick(forumButton, Qt::LeftButton);
    ASSERT_EQ(presses->size(), 2u);
    EXPECT_EQ(presses->front().sender, forum.get());

    // Both changes come after the peers were made, so they have to be passed on to living widgets.
    clear->SetEnabled(false);
    label->SetVisible(false);
    EXPECT_FALSE(clearButton->isEnabled());
    // isHidden reports that the widget itself was hidden, whatever the state of its parents; a
    // negated isVisible would not tell the two apart.
    EXPECT_TRUE(text->isHidden());
}

// The label ends at x = 127 and the first field starts at 139, almost level with it (tops 432 and
// 431), so that one must become the buddy rather than the field at top 300. The ampersand matters
// because a QLabel with a buddy reads it as a shortcut mark, yet the accessible names must keep it
// as written.
TEST_F(ControlsPeersTest, LabelNamesTheFieldBesideItAsWritten) {
    auto field = MakeControl<TextField>("Field", {139, 431, 187, 22});
    auto far = MakeControl<TextField>("Far", {40, 300, 187, 22});
    auto label = MakeControl<Label>("Caption", {40, 432, 87, 20});
    label->SetText("Salt & pepper:");
    auto* edit = qobject_cast<QLineEdit*>(qt::CreateControlPeer(*field, &content));
    qt::CreateControlPeer(*far, &content);
    auto* text = qobject_cast<QLabel*>(qt::CreateControlPeer(*label, &content));
    content.show();
    EXPECT_EQ(text->buddy(), edit);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name),
              u"Salt & pepper:"_qs);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name),
              u"Salt & pepper:"_qs);
}

// Tab indexes count within one parent. At the top level Box has 0, A 1 and D 2; inside Box, C has
// 3 and B 5. Box's turn comes first, so its children precede A although their numbers are higher.
// One flat sort would give A, D, C, B.
TEST_F(ControlsPeersTest, FocusFollowsTabIndexWithinEachParent) {
    struct Placed {
        const char* name;
        const char* parent;
        int32_t tabIndex;
    };
    // Made in this order; the focus goes C, B (in Box, which comes first), then A, then D.
    const Placed placed[] = {
        {"A", "", 1}, {"Box", "", 0}, {"B", "Box", 5}, {"D", "", 2}, {"C", "Box", 3}};
    std::vector<std::shared_ptr<RectControl>> controls;
    std::vector<std::pair<const RectControl*, QWidget*>> widgets;
    for (const Placed& p : placed) {
        std::shared_ptr<RectControl> control;
        if (std::string(p.name) == "Box") {
            control = MakeControl<GroupBox>(p.name, {0, 0, 100, 100});
        } else {
            control = MakeControl<PushButton>(p.name, {0, 0, 10, 10});
        }
        control->SetInitialParent(p.parent);
        control->SetSetting("TabIndex", Variant(p.tabIndex));
        widgets.emplace_back(control.get(), qt::CreateControlPeer(*control, &content));
        // The widgets list holds raw pointers to the controls, so this vector keeps them alive
        // until the chain is built and walked.
        controls.push_back(control);
    }
    // Called once all the peers exist, since the order depends on the whole set and not on the
    // order of creation.
    qt::ChainTabOrder(widgets);
    std::vector<QString> order;
    QWidget* at = guitest::WidgetNamed(&content, u"C"_qs);
    // The focus chain is a ring, so the walk can begin at C and go on from there. The inner loop
    // passes over widgets that do not take focus by Tab; it ends because the buttons do.
    for (int i = 0; i < 4; ++i, at = at->nextInFocusChain()) {
        while (!(at->focusPolicy() & Qt::TabFocus)) at = at->nextInFocusChain();
        order.push_back(at->objectName());
    }
    EXPECT_EQ(order, (std::vector<QString>{u"C"_qs, u"B"_qs, u"A"_qs, u"D"_qs}));
}

TEST_F(ControlsPeersTest, EveryWidgetBearsItsControlsNameAndBounds) {
    std::vector<std::shared_ptr<RectControl>> controls = {
        MakeControl<GroupBox>("GroupBox1", {20, 14, 326, 523}),
        MakeControl<Listbox>("SectionBox", {40, 34, 286, 351}),
        MakeControl<SegmentedControl>("SegmentedControl1", {40, 397, 286, 22}),
        MakeControl<TextField>("TextField1", {139, 431, 187, 22}),
        MakeControl<Label>("Label1", {40, 432, 87, 20}),
        MakeControl<PushButton>("PushButton1", {20, 549, 967, 22}),
    };
    for (const auto& control : controls) {
        SCOPED_TRACE(control->Name());
        QWidget* widget = qt::CreateControlPeer(*control, &content);
        ASSERT_NE(widget, nullptr);
        // The parent is content even for controls whose bounds lie inside GroupBox1, so the
        // geometry compared below is in the same coordinates as the control's own bounds.
        EXPECT_EQ(widget->parentWidget(), &content);
        EXPECT_EQ(widget->objectName(), QString::fromStdString(control->Name()));
        EXPECT_EQ(widget->geometry(), BoundsOf(*control));
    }
}

// The window grows by 100 across and 50 down. Locks on both opposite sides stretch the control, a
// lock on the far side alone moves it, and a near lock alone leaves it in place. For "bottom row"
// the width becomes 967 + 100 = 1067 and the top 549 + 50 = 599, with the height still 22.
TEST_F(ControlsPeersTest, ResizingTheWindowMovesAndStretchesWidgetsByTheirLocks) {
    struct Case {
        const char* name;
        bool left, top, right, bottom;
        QRect before, after;
    };
    const Case cases[] = {
        {"both axes", true, true, true, true, {375, 14, 612, 523}, {375, 14, 712, 573}},
        {"left column", true, true, false, true, {40, 34, 286, 351}, {40, 34, 286, 401}},
        {"bottom row", true, false, true, true, {20, 549, 967, 22}, {20, 599, 1067, 22}},
        {"left bottom", true, false, false, true, {40, 397, 286, 22}, {40, 447, 286, 22}},
        {"top left", true, true, false, false, {10, 10, 50, 20}, {10, 10, 50, 20}},
    };
    auto window = std::make_shared<Window>();
    // The starting size is set before any control is added, so that the later growth is measured
    // from 1000 by 581.
    window->SetSize(1000, 581);
    std::vector<QWidget*> widgets;
    for (const Case& c : cases) {
        auto control = MakeControl<PushButton>(c.name, c.before);
        control->SetLockLeft(c.left);
        control->SetLockTop(c.top);
        control->SetLockRight(c.right);
        control->SetLockBottom(c.bottom);
        // The control must belong to the window for the resize to reach it, and the window also
        // keeps it alive once this pass of the loop ends.
        window->AddControl(c.name, control);
        widgets.push_back(qt::CreateControlPeer(*control, &content));
    }
    // content keeps its size, so the new geometry can come only from the controls, which the
    // window adjusts by their locks.
    window->SetSize(1100, 631);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(widgets[i]->geometry(), cases[i].after);
    }
}

}  // namespace
