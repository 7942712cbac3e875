/*
 * Pins down what callers may expect of Dictionary: insertion order, replacement in place, removal,
 * key identity, sharing of the key and value arrays, and lookup cost when hashes collide. The
 * order tests fill a dictionary through SetValue or Constructor and pass the expected keys and
 * values to ExpectEntries, which checks the count, both arrays and a lookup by key. Each test
 * builds its own dictionary, so the tests can run in any order.
 */
#include "platform/core/dictionary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/exceptions.h"
#include "support/craftednames.h"

namespace {

using namespace platform;

using Strings = std::vector<std::string>;

Strings Texts(const VariantArray& array) {
    Strings texts;
    for (const auto& v : *array) texts.push_back(VariantToString(v));
    return texts;
}

// Keys and values read together, so a test sees that both arrays agree on the order.
void ExpectEntries(const Dictionary& d, const Strings& keys, const Strings& values) {
    EXPECT_EQ(d.Count(), static_cast<int32_t>(keys.size()));
    EXPECT_EQ(Texts(d.Keys()), keys);
    EXPECT_EQ(Texts(d.Values()), values);
    // Arrays in the right order do not prove that lookup works, so each key is also looked up by
    // itself. The values list must be at least as long as the keys list, because both are read
    // with the same index.
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(VariantToString(d.Value(keys[i])), values[i]) << keys[i];
    }
}

TEST(Dictionary, KeepsInsertionOrderAndReplacesInPlace) {
    Dictionary d;
    d.Constructor();
    ExpectEntries(d, {}, {});
    d.SetValue("zeta", "1");
    d.SetValue("alpha", "2");
    d.SetValue("mid", "3");
    ExpectEntries(d, {"zeta", "alpha", "mid"}, {"1", "2", "3"});
    d.SetValue("zeta", "4");
    ExpectEntries(d, {"zeta", "alpha", "mid"}, {"4", "2", "3"});
}

TEST(Dictionary, RemoveKeepsTheOthersInOrderAndFindable) {
    struct Case {
        std::string removed;
        Strings keys;
        Strings values;
    };
    // First, middle and last position, since a removal shifts a different share of the entries in
    // each: after removing a all three others move, after removing d none does.
    const std::vector<Case> cases = {
        {"a", {"b", "c", "d"}, {"2", "3", "4"}},
        {"b", {"a", "c", "d"}, {"1", "3", "4"}},
        {"d", {"a", "b", "c"}, {"1", "2", "3"}},
    };
    for (const auto& c : cases) {
        Dictionary d;
        // Count is read before the key is stored, so each value is the key's position counted from
        // one: a gets 1, b gets 2, c gets 3, d gets 4.
        for (auto k : {"a", "b", "c", "d"}) d.SetValue(k, std::to_string(d.Count() + 1));
        d.Remove(c.removed);
        EXPECT_FALSE(d.HasKey(c.removed));
        ExpectEntries(d, c.keys, c.values);
        // A key stored after a removal goes to the end.
        d.SetValue(c.removed, "5");
        Strings keys = c.keys;
        keys.push_back(c.removed);
        Strings values = c.values;
        values.push_back("5");
        ExpectEntries(d, keys, values);
    }
}

TEST(Dictionary, AbsentKeysRaise) {
    Dictionary d;
    d.SetValue("a", "1");
    EXPECT_THROW(d.Remove("b"), RuntimeException);
    EXPECT_THROW(d.Value("b"), RuntimeException);
    // The failed calls must leave no trace: Value may not insert the key it missed, and Remove may
    // not disturb the entry for a.
    ExpectEntries(d, {"a"}, {"1"});
}

TEST(Dictionary, ClearEmptiesAndAllowsReuse) {
    Dictionary d;
    d.SetValue("a", "1");
    d.SetValue("b", "2");
    d.Clear();
    ExpectEntries(d, {}, {});
    EXPECT_FALSE(d.HasKey("a"));
    // Before Clear, b stood second; now it must come first, which a position left over from before
    // would get wrong.
    d.SetValue("b", "3");
    ExpectEntries(d, {"b"}, {"3"});
}

TEST(Dictionary, KeysThatDifferInCaseOrKindAreDifferent) {
    Dictionary d;
    d.SetValue("File", "1");
    d.SetValue("file", "2");
    d.SetValue("FILE", "3");
    d.SetValue(int32_t{1}, "4");
    d.SetValue("1", "5");
    // If case were ignored, or the integer 1 matched the text 1, a later store would have replaced
    // an earlier one and the count would be below five.
    EXPECT_EQ(d.Count(), 5);
    EXPECT_EQ(VariantToString(d.Value("file")), "2");
    EXPECT_EQ(VariantToString(d.Value(int32_t{1})), "4");
    EXPECT_EQ(VariantToString(d.Value("1")), "5");
}

TEST(Dictionary, ArraysAreSharedUntilAChangeAndNeverChangedAfter) {
    Dictionary d;
    d.SetValue("a", "1");
    VariantArray keys = d.Keys();
    VariantArray values = d.Values();
    // These compare the array handles, not the texts in them: with no change in between, asking
    // again must give the same array.
    EXPECT_EQ(d.Keys(), keys);
    EXPECT_EQ(d.Values(), values);

    // One replacement and one insertion. A caller still reading the arrays it got earlier must go
    // on seeing just a and 1.
    d.SetValue("a", "2");
    d.SetValue("b", "3");
    EXPECT_EQ(Texts(keys), Strings{"a"});
    EXPECT_EQ(Texts(values), Strings{"1"});
    EXPECT_NE(d.Values(), values);

    VariantArray before = d.Keys();
    d.Remove("a");
    EXPECT_EQ(Texts(before), (Strings{"a", "b"}));
    d.Clear();
    EXPECT_EQ(Texts(before), (Strings{"a", "b"}));
    EXPECT_TRUE(d.Keys()->empty());
}

TEST(Dictionary, ConstructorTakesPairsInOrder) {
    Dictionary d;
    d.SetValue("old", "0");
    // Constructor drops what was stored before, so old is gone. The second x replaces the value 1
    // with 3 but keeps the first place, hence x, y with 3, 2.
    d.Constructor({std::make_shared<Pair>("x", "1"), std::make_shared<Pair>("y", "2"),
                   std::make_shared<Pair>("x", "3")});
    ExpectEntries(d, {"x", "y"}, {"3", "2"});
    EXPECT_THROW(d.Constructor({nullptr}), NilObjectException);
}

// Keys crafted to share one std::hash value cost what any keys do, in storing, finding and the
// renumbering after a removal; order and replace-in-place hold as for any keys. The bound is one
// that only a table of colliding keys crosses.
TEST(Dictionary, KeysCraftedToCollideStayCheap) {
    const Strings keys = testsupport::KeysCollidingUnderStdHash(32768);
    // The clock starts after the keys are crafted, so only the dictionary's own work counts
    // against the bound.
    const auto start = std::chrono::steady_clock::now();
    Dictionary d;
    for (size_t i = 0; i < keys.size(); ++i) d.SetValue(keys[i], static_cast<int32_t>(i));
    d.SetValue(keys[5], "again");
    // Eight of the first nine go, all but the replaced one; each removal renumbers the rest.
    for (int i = 0; i < 8; ++i) d.Remove(keys[i == 5 ? 8 : i]);
    // Mismatches are summed and checked once after the clock is read, so a broken lookup gives one
    // failure rather than thousands.
    size_t misplaced = 0;
    for (size_t i = 9; i < keys.size(); ++i) {
        misplaced += d.Value(keys[i]).IntegerValue() != static_cast<int32_t>(i);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10);
    EXPECT_EQ(misplaced, 0u);
    EXPECT_EQ(d.Count(), 32768 - 8);
    // Keys 0 to 4 and 6 to 8 were removed, so key 5 now comes first, in front of key 9.
    EXPECT_EQ(VariantToString((*d.Keys())[0]), keys[5]);
    EXPECT_EQ(VariantToString(d.Value(keys[5])), "again");
}

TEST(Dictionary, ClassTableMakesEmptyDictionaries) {
    const ClassTable& table = Dictionary::Lookup();
    EXPECT_EQ(RuntimeFindClass("Dictionary"), &table);
    auto object = RuntimeNewObject(table);
    auto d = RuntimeCheckCast<Dictionary>(object);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Count(), 0);
    EXPECT_EQ(&d->Class(), &table);
}

}  // namespace
