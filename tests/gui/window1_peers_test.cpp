/*
 * Checks the widgets made for the controls of the real Window1: their places, captions, accessible
 * names, keyboard handling and presses. Window1PeersTest puts the peers into a plain content
 * widget, while Window1FrameTest attaches the window's own peer and makes its frame active. The
 * window lives for a whole suite and the widgets for one test, so a test that changes a control
 * must put it back. Recorders for addresses and dialogs show what a press led to.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "peertestsupport.h"
#include "platform/qt/controlpeers.h"
#include "platform/qt/windowpeer.h"
#include "platform/ui/label.h"
#include "platform/ui/window.h"
#include "support/pluginentries.h"
#include "support/recordingurlopener.h"
#include "support/scripteddialogs.h"
#include "window/window1.h"

using namespace platform;

namespace {

// What one control must look like: its class, bounds and locks, and where the locks take it when
// the window grows.
struct Expected {
    const char* name;
    const char* className;
    QRect bounds;
    bool lockLeft, lockTop, lockRight, lockBottom;
    QRect afterGrowing;  // the bounds once the window is 100 wider and 50 taller
};

// The second bounds follow from the locks. TextField1 is locked left and bottom, so it moves down
// from 431 to 481 and keeps its size. CmpBox is locked on all four sides, so it stays in place and
// grows from 592 by 487 to 692 by 537. PushButton1 is locked left, right and bottom: it moves down
// and widens from 967 to 1067.
const Expected kControls[] = {
    {"GroupBox1", "GroupBox", {20, 14, 326, 523}, true, true, false, true, {20, 14, 326, 573}},
    {"SectionBox", "Listbox", {40, 34, 286, 351}, true, true, false, true, {40, 34, 286, 401}},
    {"SegmentedControl1",
     "SegmentedControl",
     {40, 397, 273, 22},
     true,
     false,
     false,
     true,
     {40, 447, 273, 22}},
    {"TextField1", "TextField", {139, 431, 187, 22}, true, false, false, true, {139, 481, 187, 22}},
    {"Label1", "Label", {40, 432, 87, 20}, true, false, false, true, {40, 482, 87, 20}},
    {"GroupBox2", "GroupBox", {375, 14, 612, 523}, true, true, true, true, {375, 14, 712, 573}},
    {"CmpBox", "Listbox", {385, 34, 592, 487}, true, true, true, true, {385, 34, 692, 537}},
    {"PushButton1", "PushButton", {20, 549, 967, 22}, true, false, true, true, {20, 599, 1067, 22}},
    {"PushButton5", "PushButton", {40, 499, 286, 22}, true, false, false, true, {40, 549, 286, 22}},
    {"PushButton2", "PushButton", {40, 465, 286, 22}, true, false, false, true, {40, 515, 286, 22}},
};

// A widget stands at its control's bounds; a label may be wider, to fit its text.
void ExpectShownAt(const QWidget* shown, QRect bounds) {
    // For a label only the width is loose, and only upwards; its corner and height must still
    // match.
    if (qobject_cast<const QLabel*>(shown)) {
        EXPECT_EQ(shown->pos(), bounds.topLeft());
        EXPECT_EQ(shown->height(), bounds.height());
        EXPECT_GE(shown->width(), bounds.width());
    } else {
        EXPECT_EQ(shown->geometry(), bounds);
    }
}

// The real window with a peer for each of its controls, in a content widget of the window's
// size, as the window peer makes them.
class Window1PeersTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::FillPluginEntrypoints();
        window = Window1::Instance();
    }
    // The window's segments need the plug-in entry table to go: release the window while the
    // table is still there, as the shell's shutdown does.
    static void TearDownTestSuite() {
        window.reset();
        RuntimeReleaseFrameworkGlobals();
    }
    void SetUp() override {
        content.resize(window->Width(), window->Height());
        // Each test makes new widgets for the same shared controls, so a text or row left in a
        // control would appear in the next test's widgets.
        for (const auto& control : window->Controls()) qt::CreateControlPeer(*control, &content);
        content.show();
    }
    template <class W>
    W* widget(const char* name) {
        // Gives null both when no direct child has that name and when the child is a widget of
        // another class.
        return qobject_cast<W*>(guitest::WidgetNamed(&content, QString::fromUtf8(name)));
    }

    // The derived frame fixture uses this member too. GoogleTest runs the tests of a suite
    // together, so each suite creates its own window here and releases it at its end.
    static inline std::shared_ptr<Window1> window;
    QWidget content;
};

TEST_F(Window1PeersTest, EveryControlHasItsWidgetAtItsBounds) {
    // The loop below walks the table only, so a control missing from the table would go unnoticed
    // without this count.
    ASSERT_EQ(window->Controls().size(), std::size(kControls));
    for (const Expected& e : kControls) {
        SCOPED_TRACE(e.name);
        auto control = RuntimeCheckCast<RectControl>(window->ControlByName(e.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Class().name, e.className);
        EXPECT_EQ(control->LockLeft(), e.lockLeft);
        EXPECT_EQ(control->LockTop(), e.lockTop);
        EXPECT_EQ(control->LockRight(), e.lockRight);
        EXPECT_EQ(control->LockBottom(), e.lockBottom);
        QWidget* shown = widget<QWidget>(e.name);
        ASSERT_NE(shown, nullptr);
        ExpectShownAt(shown, e.bounds);
        EXPECT_TRUE(shown->isEnabled());
        EXPECT_TRUE(shown->isVisible());
    }
    EXPECT_EQ(widget<QGroupBox>("GroupBox1")->title(), u"Section"_qs);
    EXPECT_EQ(widget<QGroupBox>("GroupBox2")->title(), u"Comparison"_qs);
    EXPECT_EQ(widget<QLabel>("Label1")->text(), u"Prefix to search:"_qs);
    EXPECT_EQ(widget<QLineEdit>("TextField1")->text(), QString());
    EXPECT_EQ(widget<QPushButton>("PushButton1")->text(), u"Umbrin Central Forum"_qs);
    EXPECT_EQ(widget<QPushButton>("PushButton5")->text(), u"Clear"_qs);
    EXPECT_EQ(widget<QPushButton>("PushButton2")->text(), u"Remove File"_qs);
    for (const char* name : {"PushButton1", "PushButton5", "PushButton2"}) {
        // Exactly one of the three buttons may be the default, the one that Return and Enter
        // press.
        EXPECT_EQ(widget<QPushButton>(name)->isDefault(), std::string(name) == "PushButton1");
    }
}

TEST_F(Window1PeersTest, EveryCaptionFitsItsWidgetAtThePlatformFont) {
    int captions = 0;
    // The search goes through all levels, so it also finds the buttons inside the segmented
    // control. Widgets without a caption of these kinds are skipped.
    for (QWidget* shown : content.findChildren<QWidget*>()) {
        QString text;
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(shown)) {
            text = label->text();
            needed = label->sizeHint().width();
        } else if (auto* button = qobject_cast<QPushButton*>(shown)) {
            text = button->text();
            needed = button->sizeHint().width();
        } else if (auto* box = qobject_cast<QGroupBox*>(shown)) {
            text = box->title();
            needed = box->minimumSizeHint().width();
        } else {
            continue;
        }
        SCOPED_TRACE(text.toStdString());
        EXPECT_LE(needed, shown->width());
        ++captions;
    }
    // One label, two group boxes, three push buttons and three segments make nine. The count keeps
    // the test from passing when the search finds nothing.
    EXPECT_GE(captions, 9);
    // The label takes room beside it, never the field's.
    EXPECT_LT(widget<QLabel>("Label1")->geometry().right(),
              widget<QLineEdit>("TextField1")->geometry().left());
    // The label's widget may be wider than its control, but that width must not be written back:
    // the control keeps its 87.
    EXPECT_EQ(window->Label1()->Width(), 87);
}

TEST_F(Window1PeersTest, ControlsAreAnnouncedByWhatTheyShow) {
    struct Announced {
        const char* name;
        QAccessible::Role role;
        QString spoken;
    };
    // The lists and the field have no caption of their own. CmpBox is spoken as "Comparison", the
    // title of the group around it, and not as "Files", its column heading; TextField1 takes the
    // text of Label1.
    const Announced cases[] = {
        {"GroupBox1", QAccessible::Grouping, u"Section"_qs},
        {"SectionBox", QAccessible::Table, u"Section"_qs},
        {"TextField1", QAccessible::EditableText, u"Prefix to search:"_qs},
        {"Label1", QAccessible::StaticText, u"Prefix to search:"_qs},
        {"GroupBox2", QAccessible::Grouping, u"Comparison"_qs},
        {"CmpBox", QAccessible::Table, u"Comparison"_qs},
        {"PushButton1", QAccessible::Button, u"Umbrin Central Forum"_qs},
        {"PushButton5", QAccessible::Button, u"Clear"_qs},
        {"PushButton2", QAccessible::Button, u"Remove File"_qs},
    };
    for (const Announced& a : cases) {
        SCOPED_TRACE(a.name);
        QAccessibleInterface* shown =
            QAccessible::queryAccessibleInterface(widget<QWidget>(a.name));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->role(), a.role);
        EXPECT_EQ(shown->text(QAccessible::Name), a.spoken);
    }
    // The field is labelled by the label beside it.
    QAccessibleInterface* field =
        QAccessible::queryAccessibleInterface(widget<QLineEdit>("TextField1"));
    // There must be one label relation and it must lead to the widget of Label1 itself; an equal
    // text alone would not do.
    const auto labels = field->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->object(), widget<QLabel>("Label1"));
    // Each segment by its title.
    std::vector<QString> segments;
    // The buttons come in the order in which they were added, so the comparison below checks the
    // order of the segments as well.
    for (auto* segment : widget<QWidget>("SegmentedControl1")->findChildren<QPushButton*>()) {
        segments.push_back(QAccessible::queryAccessibleInterface(segment)->text(QAccessible::Name));
    }
    EXPECT_EQ(segments,
              (std::vector<QString>{u"Single File"_qs, u"Multiple Files"_qs, u"Folder"_qs}));
}

// The window's own frame, as the event loop builds it at start, active and keyed.
class Window1FrameTest : public Window1PeersTest {
protected:
    void SetUp() override {
        // The base SetUp is not called, so content stays empty here and widget() would find
        // nothing. Tests of this fixture look widgets up with named() or segment().
        qt::AttachWindowPeer(*window);
        frame = qt::ContentWidgetOf(*window)->window();
        QApplication::setActiveWindow(frame);
        QApplication::processEvents();
    }
    // Takes the peer off the shared window, so that the next test can attach a new one.
    void TearDown() override { window->SetPeer(nullptr); }
    QWidget* named(const char* name) const {
        return guitest::WidgetNamed(qt::ContentWidgetOf(*window), QString::fromUtf8(name));
    }
    QWidget* segment(int index) const {
        // value() gives null for an index past the last segment, which the test below checks
        // before use.
        return named("SegmentedControl1")->findChildren<QPushButton*>().value(index);
    }
    QWidget* frame = nullptr;
};

TEST_F(Window1FrameTest, TabVisitsEveryStopInTabIndexOrderAndFocusShowsOnEach) {
    // The expected order of the stops. Each segment is a stop of its own; the group boxes and the
    // label are none.
    const std::vector<QWidget*> stops = {
        named("SectionBox"),  segment(0),           segment(1),
        segment(2),           named("TextField1"),  named("CmpBox"),
        named("PushButton1"), named("PushButton5"), named("PushButton2")};
    for (QWidget* stop : stops) ASSERT_NE(stop, nullptr);
    // Lists with rows: Tab leaves them and selects nothing.
    for (const auto& list : {window->SectionBox(), window->CmpBox()}) {
        list->AddRow("first");
        list->AddRow("second");
    }
    QApplication::processEvents();
    // The focus starts on the last stop, so the first Tab must already wrap round to SectionBox.
    // Nine stops get ten presses, and the last one wraps a second time.
    stops.back()->setFocus();
    for (size_t i = 0; i <= stops.size(); ++i) {
        QWidget* stop = stops[i % stops.size()];
        SCOPED_TRACE(i);
        // Taken before the key press, while the focus is still on the stop before, so the two
        // pictures show the widget without and with the focus.
        const QImage before = stop->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), stop);
        EXPECT_NE(stop->grab().toImage(), before) << "no focus shown";
    }
    EXPECT_EQ(window->SectionBox()->ListIndex(), -1);
    EXPECT_EQ(window->CmpBox()->ListIndex(), -1);
    // The window is shared by the suite, so the rows must go again.
    window->SectionBox()->DeleteAllRows();
    window->CmpBox()->DeleteAllRows();
}

TEST_F(Window1FrameTest, ReturnAndEnterPressTheDefaultButtonUnlessTheFocusUsesThem) {
    testsupport::ScopedRecordingUrlOpener urls;
    testsupport::ScopedScriptedDialogs dialogs;
    struct Case {
        const char* focused;
        Qt::Key key;
        size_t forumPresses;
    };
    // Every row expects one press of the forum button, even with PushButton5 focused: a focused
    // button other than the default does not take Return for itself.
    const Case cases[] = {
        {"TextField1", Qt::Key_Return, 1}, {"CmpBox", Qt::Key_Enter, 1},
        {"SectionBox", Qt::Key_Return, 1}, {"PushButton5", Qt::Key_Return, 1},
        {"PushButton1", Qt::Key_Enter, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused);
        named(c.focused)->setFocus();
        // The recorder keeps adding up over the cases, so each case compares with the count before
        // its own key.
        const size_t before = urls->Opened().size();
        // The Enter of the numeric keypad arrives with KeypadModifier, so the simulated key
        // carries it too.
        QTest::keyClick(named(c.focused), c.key,
                        c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(urls->Opened().size() - before, c.forumPresses);
    }
    // Space stays the focused button's own.
    named("PushButton5")->setFocus();
    const size_t before = urls->Opened().size();
    QTest::keyClick(named("PushButton5"), Qt::Key_Space);
    EXPECT_EQ(urls->Opened().size(), before);
    // Covers the whole test: neither the keys above nor this press may have asked for a dialog.
    EXPECT_TRUE(dialogs->Requests().empty());
}

TEST_F(Window1PeersTest, BothListsShowOneHeadedColumnAndNoRows) {
    struct List {
        const char* name;
        QString heading;
        bool grid;
    };
    // The row count of zero relies on the other tests of this suite leaving both lists empty.
    for (const List& l :
         {List{"SectionBox", u"Section"_qs, false}, List{"CmpBox", u"Files"_qs, true}}) {
        SCOPED_TRACE(l.name);
        auto* view = widget<QTableView>(l.name);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->model()->columnCount(), 1);
        EXPECT_EQ(view->model()->rowCount(), 0);
        EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), l.heading);
        EXPECT_FALSE(view->horizontalHeader()->isHidden());
        EXPECT_EQ(view->showGrid(), l.grid);
    }
}

TEST_F(Window1PeersTest, ThreeSegmentsOfWidth91PressTheirIndexIntoTheHandler) {
    // Must be in place before the first press, since each press asks for a dialog at once.
    testsupport::ScopedScriptedDialogs dialogs;
    auto* segments = widget<QWidget>("SegmentedControl1");
    ASSERT_NE(segments, nullptr);
    const QString titles[] = {u"Single File"_qs, u"Multiple Files"_qs, u"Folder"_qs};
    // Each press runs SegmentedControl1_Action, which asks for what its index loads.
    const DialogService::Kind asked[] = {DialogService::Kind::OpenFile,
                                         DialogService::Kind::OpenFiles,
                                         DialogService::Kind::SelectFolder};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        // Segments of 91 put the centres at 45, 136 and 227, at half the height of 22. Together
        // they fill the control's width of 273.
        const QPoint centre(91 * index + 45, 11);
        auto* segment = qobject_cast<QPushButton*>(segments->childAt(centre));
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->text(), titles[index]);
        EXPECT_EQ(segment->width(), 91);
        // The point is in the control's coordinates, and mapFrom turns it into the button's own,
        // which mouseClick expects.
        QTest::mouseClick(segment, Qt::LeftButton, {}, segment->mapFrom(segments, centre));
        // Requests add up over the loop, so a size of index + 1 means exactly one dialog per
        // press.
        ASSERT_EQ(dialogs->Requests().size(), static_cast<size_t>(index + 1));
        EXPECT_EQ(dialogs->Requests().back().kind, asked[index]);
    }
}

TEST_F(Window1PeersTest, PrefixFieldTakesFourCharacters) {
    auto* field = widget<QLineEdit>("TextField1");
    ASSERT_NE(field, nullptr);
    // Five keys are typed, and the fifth must be refused by the field and never reach the
    // control's text.
    QTest::keyClicks(field, u"ABCDE"_qs);
    EXPECT_EQ(field->text(), u"ABCD"_qs);
    EXPECT_EQ(window->TextField1()->Text(), "ABCD");
    // Empties the shared control, since another test of the suite expects the field to start
    // without text.
    window->TextField1()->SetText("");
}

TEST_F(Window1PeersTest, ForumButtonHandsOneAddressPerPress) {
    testsupport::ScopedRecordingUrlOpener urls;
    auto* forum = widget<QPushButton>("PushButton1");
    ASSERT_NE(forum, nullptr);
    QTest::mouseClick(forum, Qt::LeftButton);
    QTest::mouseClick(forum, Qt::LeftButton);
    ASSERT_EQ(urls->Opened().size(), 2u);
    EXPECT_EQ(urls->Opened()[0], urls->Opened()[1]);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(urls->Opened()[0].rfind("http://", 0), 0u);
    EXPECT_NE(urls->Opened()[0].find("/community/forum/viewtopic.php?id="), std::string::npos);
}

TEST_F(Window1PeersTest, GrowingTheWindowMovesAndStretchesTheWidgets) {
    const int32_t width = window->Width(), height = window->Height();
    // No pass of the event loop follows: the widgets must stand at their new bounds as soon as
    // SetSize returns.
    window->SetSize(width + 100, height + 50);
    for (const Expected& e : kControls) {
        SCOPED_TRACE(e.name);
        ExpectShownAt(widget<QWidget>(e.name), e.afterGrowing);
    }
    // Shrinking back tests the opposite direction and returns the shared window to the size that
    // the other tests expect.
    window->SetSize(width, height);
    for (const Expected& e : kControls) {
        SCOPED_TRACE(e.name);
        ExpectShownAt(widget<QWidget>(e.name), e.bounds);
    }
}

}  // namespace
