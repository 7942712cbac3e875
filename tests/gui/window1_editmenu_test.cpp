/*
 * Triggers Copy and Paste in the menu bar of the real window's frame and compares the clipboard,
 * the line edit and the text held by TextField1. SetUp insists that the field has the focus,
 * because the menu items name no target themselves. TearDown releases the window before the
 * framework's globals and the menu bar's instance.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <memory>

#include "peertestsupport.h"
#include "platform/qt/windowpeer.h"
#include "platform/ui/window.h"
#include "shell/menubar1.h"
#include "support/pluginentries.h"
#include "window/window1.h"

using namespace platform;

namespace {

// The real window in its own frame, with the program's menu bar, and its prefix field focused.
class Window1EditMenuTest : public testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::FillPluginEntrypoints(); }
    void SetUp() override {
        window = Window1::Instance();
        qt::AttachWindowPeer(*window);
        QWidget* content = qt::ContentWidgetOf(*window);
        ASSERT_NE(content, nullptr);
        frame = qobject_cast<QMainWindow*>(content->window());
        field = qobject_cast<QLineEdit*>(guitest::WidgetNamed(content, u"TextField1"_qs));
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(field, nullptr);
        QApplication::setActiveWindow(frame);
        field->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), field);
    }
    void TearDown() override {
        window.reset();
        RuntimeReleaseFrameworkGlobals();
        MenuBar1::ImplicitInstanceExit();
    }

    // Chooses the item of that caption from the frame's menu bar.
    void Choose(const QString& caption) {
        // The caption must match exactly, "&" included. The first match is triggered and ends the
        // search, so FAIL is reached only when no action has that caption.
        for (QAction* action : frame->menuBar()->findChildren<QAction*>()) {
            if (action->text() == caption) return action->trigger();
        }
        FAIL() << caption.toStdString();
    }

    std::shared_ptr<Window1> window;
    QMainWindow* frame = nullptr;
    QLineEdit* field = nullptr;
};

TEST_F(Window1EditMenuTest, CopyTakesTheSelectionAndPasteTypesItIntoThePrefix) {
    QApplication::clipboard()->clear();
    window->TextField1()->SetText("TAVR");
    // Start 1 and length 2 select "AV" out of "TAVR".
    field->setSelection(1, 2);

    Choose(u"&Copy"_qs);
    EXPECT_EQ(QApplication::clipboard()->text(), u"AV"_qs);
    EXPECT_EQ(window->TextField1()->Text(), "TAVR") << "copying leaves the field as it was";

    window->TextField1()->SetText("");
    Choose(u"&Paste"_qs);
    EXPECT_EQ(field->text(), u"AV"_qs);
    EXPECT_EQ(window->TextField1()->Text(), "AV") << "the prefix the Folder segment reads";
    Choose(u"&Paste"_qs);
    EXPECT_EQ(window->TextField1()->Text(), "AVAV");
    // The field is full with "AVAV", so this paste must neither add to the text nor replace it.
    Choose(u"&Paste"_qs);
    EXPECT_EQ(window->TextField1()->Text(), "AVAV") << "a paste cannot make a fifth character";
}

}  // namespace
