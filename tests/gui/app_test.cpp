/*
 * Checks how a platform Window and its Qt frame follow each other: title, size, visibility, menu
 * bar, edit commands and closing. The window tests build a Window, attach its peer, reach the
 * QMainWindow through the content widget, then act on one side and look at the other. Where a
 * result depends on queued Qt events, processEvents runs before the check. The fixture swaps in an
 * event loop that counts calls to Quit, so a test can quit the program and still go on.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qtmenus.h"
#include "platform/qt/windowpeer.h"
#include "platform/runtime/eventloop.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/textfield.h"
#include "platform/ui/window.h"
#include "shell/menubar1.h"

using namespace platform;

namespace {

// Stands in for the running program's loop: Run returns at once and Quit does no more than add to
// the count.
class CountingEventLoop : public EventLoop {
public:
    int quits = 0;
    int Run() override { return 0; }
    bool Quit() override {
        ++quits;
        return true;
    }
};

// A window like the program's: the shared menu bar, 1000 x 581, visible.
std::shared_ptr<Window> NewFramedWindow() {
    auto window = std::make_shared<Window>();
    window->SetMenuBar(MenuBar1::Instance());
    window->SetTitle("Quorvane - Tavrenko");
    // These limits differ from the size set below, so the first test can tell the content's
    // minimum size from its actual size.
    window->SetMinWidth(200);
    window->SetMinHeight(100);
    window->SetSize(1000, 581);
    window->SetVisible(true);
    return window;
}

// Climbs from the content widget to its top-level widget. The result is null when the window has
// no content widget or the top level is not a QMainWindow; most callers dereference it without a
// check, so they must attach the peer first.
QMainWindow* FrameOf(const Window& window) {
    QWidget* content = qt::ContentWidgetOf(window);
    return content ? qobject_cast<QMainWindow*>(content->window()) : nullptr;
}

// Compares the full texts, including the "&" that marks the access key, so "Edit" would not find
// "&Edit". Returns null when the menu or the item is missing.
QAction* ActionNamed(QMenuBar& bar, const QString& menu, const QString& item) {
    for (QAction* top : bar.actions()) {
        if (top->text() != menu || !top->menu()) continue;
        for (QAction* action : top->menu()->actions()) {
            if (action->text() == item) return action;
        }
    }
    return nullptr;
}

class WindowPeerTest : public testing::Test {
protected:
    // SetEventLoop hands back the loop it replaces. TearDown puts that one back, also after a
    // failed assertion, so later tests do not quit into this fixture's counter.
    void SetUp() override { m_previousLoop = SetEventLoop(m_loop); }
    void TearDown() override { SetEventLoop(m_previousLoop); }

    // GoogleTest builds a new fixture for each test, so the count starts at 0 every time.
    std::shared_ptr<CountingEventLoop> m_loop = std::make_shared<CountingEventLoop>();

private:
    std::shared_ptr<EventLoop> m_previousLoop;
};

TEST_F(WindowPeerTest, FrameShowsTitleContentSizeAndLimits) {
    auto window = NewFramedWindow();
    qt::AttachWindowPeer(*window);
    QMainWindow* frame = FrameOf(*window);
    ASSERT_NE(frame, nullptr);
    // Lets Qt deliver the pending show and layout events before any size is read.
    QApplication::processEvents();

    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Quorvane - Tavrenko"));
    EXPECT_TRUE(frame->isVisible());
    QWidget* content = qt::ContentWidgetOf(*window);
    // The window's size is that of its content, not of the whole frame, which also has to hold the
    // menu bar.
    EXPECT_EQ(content->size(), QSize(1000, 581));
    EXPECT_EQ(content->minimumSize(), QSize(200, 100));

    // The user's resize reaches the window; the window's own resize reaches the frame.
    frame->resize(frame->width() + 40, frame->height() + 20);
    QApplication::processEvents();
    // The frame grew by 40 and 20 while the menu bar kept its height, so the content takes the
    // whole difference: 1000 + 40 and 581 + 20.
    EXPECT_EQ(window->Width(), 1040);
    EXPECT_EQ(window->Height(), 601);
    window->SetSize(700, 400);
    QApplication::processEvents();
    EXPECT_EQ(content->size(), QSize(700, 400));

    window->SetVisible(false);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(WindowPeerTest, MenuBarHasCaptionsSeparatorsAndShortcutsAndQuitQuits) {
    auto window = NewFramedWindow();
    qt::AttachWindowPeer(*window);
    QMenuBar* bar = FrameOf(*window)->menuBar();

    std::vector<QString> menus;
    for (QAction* top : bar->actions()) menus.push_back(top->text());
    EXPECT_EQ(menus, (std::vector<QString>{QStringLiteral("&File"), QStringLiteral("&Edit")}));

    std::vector<QString> edit;
    // Index 1 is the Edit menu, by the order checked above. Separators are written as "-" so that
    // their places are compared too.
    for (QAction* action : bar->actions().at(1)->menu()->actions()) {
        edit.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(edit, (std::vector<QString>{QStringLiteral("&Undo"), QStringLiteral("-"),
                                          QStringLiteral("Cu&t"), QStringLiteral("&Copy"),
                                          QStringLiteral("&Paste"), QStringLiteral("&Delete"),
                                          QStringLiteral("-"), QStringLiteral("Select &All")}));

    QAction* quit = ActionNamed(*bar, QStringLiteral("&File"), QStringLiteral("&Quit"));
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(ActionNamed(*bar, QStringLiteral("&Edit"), QStringLiteral("&Delete"))
                    ->shortcut()
                    .isEmpty());
    // Triggering the action runs its command without opening the menu. A count of 1 shows that the
    // item reached the installed event loop once.
    quit->trigger();
    EXPECT_EQ(m_loop->quits, 1);
}

TEST_F(WindowPeerTest, EditItemsWorkOnTheFocusedLineEdit) {
    auto window = NewFramedWindow();
    qt::AttachWindowPeer(*window);
    QMenuBar* bar = FrameOf(*window)->menuBar();
    auto* field = new QLineEdit(qt::ContentWidgetOf(*window));
    field->setText(QStringLiteral("TAVR"));
    field->show();
    // The order matters: a widget gets the application's focus only in the active window, and the
    // events must be processed before focusWidget() reports it. Without focus the edit items would
    // have no target.
    QApplication::setActiveWindow(FrameOf(*window));
    field->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);

    auto choose = [&](const char* item) {
        ActionNamed(*bar, QStringLiteral("&Edit"), QString::fromLatin1(item))->trigger();
    };
    // The steps build on one another: Delete removes the selected text, so everything is selected
    // first, and Undo then has that one removal to take back.
    choose("Select &All");
    EXPECT_EQ(field->selectedText(), QStringLiteral("TAVR"));
    choose("&Delete");
    EXPECT_EQ(field->text(), QString());
    choose("&Undo");
    EXPECT_EQ(field->text(), QStringLiteral("TAVR"));
}

TEST_F(WindowPeerTest, FieldKeepsItsSelectionWhileTheMenuBarHasTheKeyboard) {
    auto window = NewFramedWindow();
    auto field = std::make_shared<TextField>();
    field->SetName("Prefix");
    field->SetWidth(187);
    field->SetHeight(22);
    field->SetText("TAVR");
    // Added before the peer is attached, so that attaching creates the line edit that findChild
    // looks for below.
    window->AddControl("Prefix", field);
    qt::AttachWindowPeer(*window);
    QMenuBar* bar = FrameOf(*window)->menuBar();
    auto* edit = qt::ContentWidgetOf(*window)->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    QApplication::setActiveWindow(FrameOf(*window));
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    edit->selectAll();

    // Alt and an access key: the bar takes the keyboard, then hands it back before the choice.
    bar->setFocus(Qt::MenuBarFocusReason);
    QApplication::processEvents();
    // Cut works on the selected text, so the selection must outlast the time the bar has the
    // focus.
    EXPECT_EQ(edit->selectedText(), QStringLiteral("TAVR"));
    edit->setFocus(Qt::MenuBarFocusReason);
    ActionNamed(*bar, QStringLiteral("&Edit"), QStringLiteral("Cu&t"))->trigger();
    EXPECT_EQ(edit->text(), QString());
    // The cut has to reach the control's own text as well, not just the widget.
    EXPECT_EQ(field->Text(), "");
}

TEST_F(WindowPeerTest, ClosingTheFrameQuits) {
    auto window = NewFramedWindow();
    qt::AttachWindowPeer(*window);
    // Closing the frame ends in the same Quit as the menu item, and it must be called once, not
    // twice.
    FrameOf(*window)->close();
    EXPECT_EQ(m_loop->quits, 1);
}

// Needs no fixture, since turning a text into a key sequence takes neither a window nor an event
// loop. Qt::CTRL stands for the Command key on macOS and for Control elsewhere.
TEST(ShortcutTest, CmdIsTheCommandKeyAndEmptyIsNone) {
    EXPECT_EQ(qt::ShortcutFor("Cmd+Q"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(qt::ShortcutFor("Cmd+Shift+X"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
    EXPECT_TRUE(qt::ShortcutFor("").isEmpty());
}

}  // namespace
