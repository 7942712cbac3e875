/*
 * Covers how menu items are found by name or position in a tree, and what choosing one returns.
 * Items are made from their class tables, so the bar, plain items and the quit item share one
 * helper. Choosing a plain item runs its bound handler, while choosing the quit item asks the
 * current event loop to quit, which a counting stub answers here.
 */
#include "platform/ui/menuitem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/runtime/delegate.h"
#include "platform/runtime/eventloop.h"

using namespace platform;

namespace {

// RuntimeNewObject only makes the object; the Constructor method is a separate call and comes
// before any other use.
std::shared_ptr<MenuItem> NewItem(const ClassTable& itemClass, const std::string& name) {
    auto item = RuntimeCheckCast<MenuItem>(RuntimeNewObject(itemClass));
    item->Constructor();
    item->SetName(name);
    return item;
}

TEST(MenuItemTest, LookupSearchesTheWholeTreeDepthFirstAndChildOnlyTheChildren) {
    // bar: A (X, Dup "under A"), Dup "on the bar"
    auto bar = NewItem(MenuBar::Lookup(), "");
    auto a = NewItem(MenuItem::Lookup(), "A");
    auto x = NewItem(MenuItem::Lookup(), "X");
    auto dupUnderA = NewItem(MenuItem::Lookup(), "Dup");
    auto dupOnBar = NewItem(MenuItem::Lookup(), "Dup");
    a->Append(x);
    a->Append(dupUnderA);
    bar->Append(a);
    bar->Append(dupOnBar);

    EXPECT_EQ(bar->Lookup("X"), x);
    // The search goes down into A before it reaches the bar's second child, so the nested "Dup"
    // wins.
    EXPECT_EQ(bar->Lookup("Dup"), dupUnderA);
    EXPECT_EQ(bar->Child("Dup"), dupOnBar);
    EXPECT_EQ(bar->Child("X"), nullptr);
    // Names are matched with regard to case.
    EXPECT_EQ(bar->Lookup("x"), nullptr);
    EXPECT_EQ(a->Lookup("A"), nullptr);  // the item itself is not below it

    EXPECT_EQ(bar->Item(0), a);
    // Position 2 equals the count; an index out of range gives nil and does not raise.
    EXPECT_EQ(bar->Item(2), nullptr);
    EXPECT_EQ(bar->Item(-1), nullptr);
    EXPECT_THROW(bar->Append(nullptr), NilObjectException);
    EXPECT_EQ(bar->Count(), 2);
}

class AnsweringEventLoop : public EventLoop {
public:
    explicit AnsweringEventLoop(bool answer) : m_answer(answer) {}
    int Run() override { return 0; }
    bool Quit() override {
        ++quits;
        return m_answer;
    }
    int quits = 0;

private:
    bool m_answer;
};

TEST(MenuItemTest, QuitItemReturnsTheAnswerOfTheQuitRequest) {
    for (bool answer : {true, false}) {
        auto loop = std::make_shared<AnsweringEventLoop>(answer);
        // SetEventLoop returns the loop it replaces, which is put back below so that the stub does
        // not stay current for later tests.
        auto previous = SetEventLoop(loop);
        auto quit = NewItem(QuitMenuItem::Lookup(), "FileQuit");
        EXPECT_EQ(quit->Choose(), answer);
        EXPECT_EQ(loop->quits, 1);
        SetEventLoop(previous);
    }
}

TEST(MenuItemTest, ChooseGivesTheBoundHandlersBooleanResult) {
    auto item = NewItem(MenuItem::Lookup(), "EditCopy");
    EXPECT_FALSE(item->Choose());  // no handler

    int runs = 0;
    auto handler = RuntimeCreateDelegate(
        [&runs](Object*, const Arguments&) -> Variant {
            ++runs;
            return true;
        },
        nullptr, "%b%", DelegateKind::Routine);
    RuntimeAddEventHandler(*item, MenuItem::Action, handler);
    EXPECT_TRUE(item->Choose());
    EXPECT_EQ(runs, 1);
}

}  // namespace
