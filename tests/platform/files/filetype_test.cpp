/*
 * Tests how FileType objects enter and leave the process-wide list of registered types. Converting
 * a type to a string or joining it with another registers it, while changing a property or
 * releasing the object withdraws it. The resulting strings are filters: type names joined by
 * semicolons, which RegisteredFilterExtensions turns into file extensions by way of the registered
 * types. Since the list is global, each test must start and end with it empty.
 */
#include "platform/files/filetype.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Makes the object through its class table and then sets its properties. Nothing here registers
// it; a test does that with Operator_Convert or by adding.
std::shared_ptr<FileType> NewType(std::string name, std::string extensions) {
    auto type = RuntimeCheckCast<FileType>(RuntimeNewObject(FileType::Lookup()));
    type->SetName(std::move(name));
    type->SetExtensions(std::move(extensions));
    type->SetMacType("TEXT");
    type->SetMacCreator("????");
    return type;
}

// Counts rather than finds, so that a type registered twice is noticed.
size_t CountNamed(const std::string& name) {
    size_t count = 0;
    for (const auto& registration : RuntimeRegisteredFileTypes()) {
        if (registration.name == name) ++count;
    }
    return count;
}

class FileTypeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(RuntimeRegisteredFileTypes().empty()); }
    // Types made here withdraw themselves when released; anything left is a fault.
    void TearDown() override { EXPECT_TRUE(RuntimeRegisteredFileTypes().empty()); }
};

TEST_F(FileTypeTest, EverySetterWithdrawsARegisteredType) {
    using Field = std::string FileTypeRegistration::*;
    // Each row pairs a setter with the registration field it feeds, both as member pointers, so
    // one loop can cover all four properties.
    struct Case {
        const char* property;
        void (FileType::*set)(std::string);
        Field registered;
        std::string value;
    };
    const std::vector<Case> cases = {
        {"Name", &FileType::SetName, &FileTypeRegistration::name, "text/x-xml"},
        {"Extensions", &FileType::SetExtensions, &FileTypeRegistration::extensions, ".xsd"},
        {"MacType", &FileType::SetMacType, &FileTypeRegistration::macType, "XML "},
        {"MacCreator", &FileType::SetMacCreator, &FileTypeRegistration::macCreator, "QRVN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // A new type per case. The one from the case before is released at the end of its round,
        // which is why the list holds exactly one entry after the conversion.
        auto type = NewType("text/xml", ".xml");
        type->Operator_Convert();
        ASSERT_EQ(RuntimeRegisteredFileTypes().size(), 1u);

        ((*type).*c.set)(c.value);
        // The registration was made with the old value, so it has to go as soon as the property
        // changes; the next conversion makes a new one.
        EXPECT_FALSE(type->IsRegistered());
        EXPECT_TRUE(RuntimeRegisteredFileTypes().empty());

        // Registered again with the value it now holds.
        type->Operator_Convert();
        ASSERT_EQ(RuntimeRegisteredFileTypes().size(), 1u);
        EXPECT_EQ(RuntimeRegisteredFileTypes()[0].*c.registered, c.value);
    }
}

TEST_F(FileTypeTest, SettingAnUnregisteredTypeWithdrawsNothing) {
    auto registered = NewType("text/xml", ".xml");
    registered->Operator_Convert();
    auto other = NewType("text/xml", ".xml");  // same name, never registered
    other->SetMacType("XML ");
    // Both types share a name, so withdrawing by name would remove the wrong entry. Neither
    // setting nor releasing the unregistered one may touch it.
    EXPECT_EQ(CountNamed("text/xml"), 1u);
    other.reset();
    EXPECT_EQ(CountNamed("text/xml"), 1u);
}

TEST_F(FileTypeTest, ConversionRegistersOnce) {
    auto type = NewType("text/xml", ".xml");
    EXPECT_EQ(type->Operator_Convert(), "text/xml");
    // The second conversion gives the same name without adding a second entry.
    EXPECT_EQ(type->Operator_Convert(), "text/xml");
    EXPECT_TRUE(type->IsRegistered());
    EXPECT_EQ(CountNamed("text/xml"), 1u);
}

TEST_F(FileTypeTest, AddingJoinsNamesFoldsDoubleSeparatorsAndRegistersTheOperands) {
    auto xml = NewType("text/xml", ".xml");
    auto plain = NewType("text/plain", ".txt");
    auto trailing = NewType("a;", ".a");

    EXPECT_EQ(xml->Operator_Add(*plain), "text/xml;text/plain");
    // Joining registers both operands, not just the one it is called on.
    EXPECT_TRUE(xml->IsRegistered());
    EXPECT_TRUE(plain->IsRegistered());

    EXPECT_EQ(xml->Operator_Add("image/png"), "text/xml;image/png");
    EXPECT_EQ(xml->Operator_AddRight("image/png"), "image/png;text/xml");
    // "a;" joined with "b" first makes "a;;b", and the double separator is folded to one.
    EXPECT_EQ(trailing->Operator_Add("b"), "a;b");
    // The right-hand form puts the argument first: ";x;" and "a;" make ";x;;a;", folded to
    // ";x;a;". Single separators at either end stay.
    EXPECT_EQ(trailing->Operator_AddRight(";x;"), ";x;a;");
    EXPECT_EQ(xml->Operator_Add(""), "text/xml;");

    // Registered once each, however often they were joined.
    EXPECT_EQ(CountNamed("text/xml"), 1u);
    EXPECT_EQ(CountNamed("text/plain"), 1u);
    // Folding affects the joined string alone; the type is still registered under its own name,
    // separator included.
    EXPECT_EQ(CountNamed("a;"), 1u);
}

TEST_F(FileTypeTest, DestroyingARegisteredTypeWithdrawsIt) {
    auto type = NewType("text/xml", ".xml");
    type->Operator_Convert();
    ASSERT_EQ(CountNamed("text/xml"), 1u);
    type.reset();
    EXPECT_EQ(CountNamed("text/xml"), 0u);
}

TEST_F(FileTypeTest, FilterNamesTheExtensionsOfRegisteredTypes) {
    auto xml = NewType("text/xml", ".xml");
    // One type may carry several extensions, split at the semicolon into separate results.
    auto plain = NewType("text/plain", ".txt;.text");
    auto unregistered = NewType("image/png", ".png");
    xml->Operator_Convert();
    plain->Operator_Convert();

    struct Case {
        const char* filter;
        std::vector<std::string> extensions;
    };
    // Extensions follow the order of names in the filter, not the order of registration: plain was
    // registered last but comes first in the third case. Empty parts between separators are
    // skipped.
    const std::vector<Case> cases = {
        {"text/xml", {".xml"}},
        {"text/xml;text/plain", {".xml", ".txt", ".text"}},
        {"text/plain;;text/xml;", {".txt", ".text", ".xml"}},
        {"image/png", {}},  // never registered
        {"Text/XML", {}},   // names match exactly
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RegisteredFilterExtensions(c.filter), c.extensions) << c.filter;
    }
}

}  // namespace
