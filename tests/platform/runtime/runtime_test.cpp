/*
 * Covers the runtime under the platform classes: the class registry, event numbering and dispatch,
 * delegates, the plugin entry table, checked casts and the event loop service. A raised event goes
 * to the delegate added to the object, else to the nearest class binding, else gives nil; Bound
 * and Answering supply the two kinds of handler. The registry, the entry table and the event loop
 * are shared by the whole process, so tests that touch them use names of their own, release the
 * table or restore what they replaced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/eventloop.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/nil.h"
#include "platform/runtime/object.h"
#include "platform/runtime/pluginentrypoints.h"

using namespace platform;

namespace {

// Every test registers its classes under its own prefix: the registry lives for the process.
TEST(ClassRegistry, RegistersFindsAndRejectsADuplicate) {
    const ClassTable& table = RuntimeNewClass({.name = "RuntimeTest.Registered"});
    EXPECT_EQ(RuntimeFindClass("RuntimeTest.Registered"), &table);
    // Class names are matched with case, so a lower-case r finds nothing.
    EXPECT_EQ(RuntimeFindClass("RuntimeTest.registered"), nullptr);
    EXPECT_EQ(RuntimeFindClass("RuntimeTest.Missing"), nullptr);
    EXPECT_THROW(RuntimeNewClass({.name = "RuntimeTest.Registered"}), RuntimeException);

    // Later registrations leave earlier tables where they are.
    for (int i = 0; i < 100; ++i)
        RuntimeNewClass({.name = "RuntimeTest.Filler" + std::to_string(i)});
    // Compared by address: tables refer to their base by pointer and callers keep references, so a
    // registry that moved its tables as it grew would leave both dangling.
    EXPECT_EQ(RuntimeFindClass("RuntimeTest.Registered"), &table);
}

TEST(ClassRegistry, NewObjectUsesTheFactoryOrRaises) {
    const ClassTable& none = RuntimeNewClass({.name = "RuntimeTest.NoFactory"});
    EXPECT_THROW(RuntimeNewObject(none), RuntimeException);

    auto made = std::make_shared<Object>();
    const ClassTable& some =
        RuntimeNewClass({.name = "RuntimeTest.Factory", .factory = [made] { return made; }});
    // The factory's object is returned itself, not a copy.
    EXPECT_EQ(RuntimeNewObject(some), made);
}

// A base with two events and a derived class adding two more.
struct EventTables {
    ClassTable base{.name = "Base", .events = {"Open", "Close"}};
    // The base pointer refers to the member above, so a copy of this struct would still point into
    // the original. These tables are built directly and do not enter the registry.
    ClassTable derived{.name = "Derived", .base = &base, .events = {"Action", "Change"}};
};

TEST(ClassTable, EventsAreNumberedAcrossTheBase) {
    EventTables t;
    EXPECT_EQ(t.base.EventCount(), 2);
    EXPECT_EQ(t.derived.EventCount(), 4);

    const std::vector<std::string> names = {"Open", "Close", "Action", "Change"};
    // Numbers run through the base first: Action is the derived class's own event 0, but follows
    // the base's two and so has number 2. Name and number must convert both ways.
    for (int number = 0; number < 4; ++number) {
        EXPECT_EQ(t.derived.EventName(number), names[number]);
        EXPECT_EQ(t.derived.EventNumber(names[number]), number);
    }
    // An unknown number gives empty text and an unknown name gives -1; neither raises.
    for (int outside : {-1, 4, 100}) EXPECT_EQ(t.derived.EventName(outside), "") << outside;
    EXPECT_EQ(t.derived.EventNumber("Missing"), -1);
    // Numbering looks towards the base only, so a base does not know the events a derived class
    // adds.
    EXPECT_EQ(t.base.EventNumber("Action"), -1);
}

TEST(ClassTable, FindBindingPrefersTheNearestClass) {
    ClassTable base{.name = "Base",
                    .events = {"Open", "Close", "Paint"},
                    .eventBindings = {{0, "BaseOpen", {}}, {1, "BaseClose", {}}}};
    ClassTable derived{
        .name = "Derived", .base = &base, .eventBindings = {{1, "DerivedClose", {}}}};

    // The derived class binds only event 1. Event 0 is found in the base, event 1 in the derived
    // class although the base binds it too, and event 2 is declared but bound nowhere.
    ASSERT_NE(derived.FindBinding(0), nullptr);
    EXPECT_EQ(derived.FindBinding(0)->handler, "BaseOpen");
    ASSERT_NE(derived.FindBinding(1), nullptr);
    EXPECT_EQ(derived.FindBinding(1)->handler, "DerivedClose");
    EXPECT_EQ(derived.FindBinding(2), nullptr);
    EXPECT_TRUE(derived.IsA(base));
    EXPECT_FALSE(base.IsA(derived));
}

// An object whose class binds event 0 to a handler that answers "class" and counts its runs.
class Bound : public Object {
public:
    const ClassTable& Class() const override {
        // One table serves every Bound object, made on the first call. It is not registered, so
        // RuntimeFindClass is not the way to it.
        static const ClassTable table{
            .name = "RuntimeTest.Bound",
            .base = &ObjectClass(),
            .events = {"Open", "Close"},
            .eventBindings = {{0, "Open", [](Object& self, const Arguments&) {
                                   // The cast holds because this handler is reached only through
                                   // the table of Bound, so self is a Bound.
                                   ++static_cast<Bound&>(self).classRuns;
                                   return Variant("class");
                               }}}};
        return table;
    }
    int classRuns = 0;
};

// Makes a handler that gives a fixed answer and, if asked, copies the arguments out. What seen
// points to must live as long as the delegate may be invoked.
std::shared_ptr<Delegate> Answering(Variant answer, Arguments* seen = nullptr) {
    return RuntimeCreateDelegate(
        [answer, seen](Object*, const Arguments& args) {
            if (seen) *seen = args;
            return answer;
        },
        nullptr, "( Object )", DelegateKind::Routine);
}

TEST(Events, InstanceDelegateWinsOverTheClassBinding) {
    Bound object;
    EXPECT_EQ(object.RaiseEvent(0), Variant("class"));
    EXPECT_EQ(object.classRuns, 1);

    Arguments seen;
    object.AddEventHandler(0, Answering(Variant("first")));
    // The second delegate takes the place of the first; an object holds one per event, so first is
    // not answered.
    object.AddEventHandler(0, Answering(Variant("delegate"), &seen));
    EXPECT_EQ(object.RaiseEvent(0, {Variant(7)}), Variant("delegate"));
    EXPECT_EQ(seen, Arguments{Variant(7)});
    // Still 1: the delegate replaces the class binding for this object rather than running in
    // addition to it.
    EXPECT_EQ(object.classRuns, 1);

    // A nil delegate unbinds: the class binding runs again.
    object.AddEventHandler(0, nullptr);
    EXPECT_EQ(object.RaiseEvent(0), Variant("class"));
}

TEST(Events, UnhandledEventGivesNil) {
    Bound object;
    EXPECT_FALSE(object.HandlesEvent(1));
    // A handler may also answer nil, so the result alone does not tell an unhandled event;
    // HandlesEvent does.
    EXPECT_TRUE(object.RaiseEvent(1).IsNil());
    object.AddEventHandler(1, Answering(Variant(true)));
    EXPECT_TRUE(object.HandlesEvent(1));
}

TEST(Events, HandlerExceptionPassesToTheCaller) {
    Bound object;
    object.AddEventHandler(
        1, RuntimeCreateDelegate(
               [](Object*, const Arguments&) -> Variant { throw IOException(2, "no such file"); },
               nullptr, "(  )", DelegateKind::Routine));
    // The raise must neither swallow nor convert what the handler throws.
    EXPECT_THROW(object.RaiseEvent(1), IOException);
}

TEST(Events, HandlerMayRebindItsOwnEvent) {
    Bound object;
    Object* raised = &object;
    object.AddEventHandler(0, RuntimeCreateDelegate(
                                  [raised](Object*, const Arguments&) {
                                      // This displaces the running delegate from its slot in the
                                      // middle of its own call. The raise has to keep that
                                      // delegate alive until it returns, and the new one answers
                                      // only from the next raise on.
                                      raised->AddEventHandler(0, Answering(Variant("next")));
                                      return Variant("once");
                                  },
                                  nullptr, "(  )", DelegateKind::Routine));
    EXPECT_EQ(object.RaiseEvent(0), Variant("once"));
    EXPECT_EQ(object.RaiseEvent(0), Variant("next"));
}

TEST(Delegates, HoldTheirTargetWeakly) {
    auto target = std::make_shared<Object>();
    std::weak_ptr<Object> watch = target;
    Object* seenTarget = nullptr;
    auto delegate = RuntimeCreateDelegate(
        [&seenTarget](Object* self, const Arguments&) {
            seenTarget = self;
            return Variant();
        },
        target, "( Listbox )", DelegateKind::Method);
    EXPECT_EQ(delegate->Signature(), "( Listbox )");
    EXPECT_EQ(delegate->Kind(), DelegateKind::Method);

    delegate->Invoke();
    EXPECT_EQ(seenTarget, target.get());

    Bound source;
    source.AddEventHandler(1, delegate);
    // This drops the only owning reference. The delegate, and the object it is bound to, must not
    // have kept the target alive.
    target.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_THROW(delegate->Invoke(), NilObjectException);
    // A handler whose target is gone counts as an error, not as an unhandled event, so the raise
    // does not give nil.
    EXPECT_THROW(source.RaiseEvent(1), NilObjectException);
}

TEST(Delegates, MethodWithoutTargetRaisesInsteadOfRunning) {
    bool ran = false;
    auto delegate = RuntimeCreateDelegate(
        [&ran](Object*, const Arguments&) {
            ran = true;
            return Variant();
        },
        nullptr, "( PushButton )", DelegateKind::Method);
    // The kind decides here: a method delegate without a target raises before its code runs, while
    // the routine in the next test runs with a null self.
    EXPECT_THROW(delegate->Invoke(), NilObjectException);
    EXPECT_FALSE(ran);
}

TEST(Delegates, RoutineRunsWithoutTarget) {
    auto delegate = RuntimeCreateDelegate(
        [](Object* self, const Arguments&) { return Variant(self == nullptr); }, nullptr, "(  )",
        DelegateKind::Routine);
    EXPECT_EQ(delegate->Invoke(), Variant(true));
}

int Seven() { return 7; }

TEST(PluginEntries, LookupAndTable) {
    // An entry is found by its full declaration, return type included, and a declaration that was
    // not exported raises.
    EXPECT_THROW(RuntimeLookupPluginEntrypoint("RuntimeTest.Unknown as Integer"), RuntimeException);
    RuntimeExportPluginFunction("RuntimeTest.Seven as Integer", AsPluginFunction(&Seven));
    PluginFunction seven = RuntimeLookupPluginEntrypoint("RuntimeTest.Seven as Integer");

    // The table may still be there from an earlier test, so it is released first to give a known
    // start.
    RuntimeReleasePluginEntrypointsTable();
    EXPECT_THROW(RuntimePluginEntrypoint(0), RuntimeException);
    EXPECT_THROW(RuntimeSetPluginEntrypoint(0, seven), RuntimeException);

    RuntimeAllocatePluginEntrypointsTable(kPluginImports.size());
    const size_t slot = static_cast<size_t>(PluginSlot::XmlNode_Child);
    EXPECT_THROW(RuntimePluginEntrypoint(slot), RuntimeException);  // allocated, not yet filled
    // Slots run from zero, so the size itself is the first number outside the table.
    EXPECT_THROW(RuntimeSetPluginEntrypoint(kPluginImports.size(), seven), RuntimeException);
    RuntimeSetPluginEntrypoint(slot, seven);
    // PluginEntry turns the stored pointer back into the type named by the caller. The slot is
    // only borrowed, so the type given must be that of Seven, the function stored in it.
    EXPECT_EQ(PluginEntry<int (*)()>(PluginSlot::XmlNode_Child)(), 7);

    RuntimeReleasePluginEntrypointsTable();
    EXPECT_THROW(PluginEntry<int (*)()>(PluginSlot::XmlNode_Child), RuntimeException);
}

TEST(Conversions, CheckCastAndDeref) {
    std::shared_ptr<Object> plain = std::make_shared<Object>();
    std::shared_ptr<Object> bound = std::make_shared<Bound>();
    // A nil reference casts to nil; only an object of another class raises.
    EXPECT_EQ(RuntimeCheckCast<Bound>(nullptr), nullptr);
    EXPECT_EQ(RuntimeCheckCast<Bound>(bound).get(), bound.get());
    EXPECT_THROW(RuntimeCheckCast<Bound>(plain), RuntimeException);

    std::shared_ptr<Object> nil;
    EXPECT_THROW(Deref(nil), NilObjectException);
    EXPECT_EQ(&Deref(plain), plain.get());
}

TEST(EventLoopService, WithoutBackendReturnsAtOnce) {
    // The loop set before is kept and put back at the end. The checks in between do not stop the
    // test, so a failed one does not prevent that.
    auto previous = SetEventLoop(nullptr);
    EXPECT_EQ(CurrentEventLoop().Run(), 0);
    EXPECT_TRUE(CurrentEventLoop().Quit());
    SetEventLoop(previous);
}

}  // namespace
