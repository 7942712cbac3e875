/*
 * Follows the text/xml file type through one cycle: absent at start-up, registered by Initialize,
 * used as a dialog filter, and withdrawn by pXMLExit. The steps share global state and depend on
 * their order, so they form a single test.
 */
#include "shell/filetypes1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Taken before any test runs: nothing may register the type before start-up.
const bool kNilBeforeStartUp = FileTypes1::pXML == nullptr;

// Returns copies of the matching entries, so the size of the result shows a double registration.
std::vector<FileTypeRegistration> RegistrationsNamed(const std::string& name) {
    std::vector<FileTypeRegistration> found;
    for (const auto& registration : RuntimeRegisteredFileTypes()) {
        if (registration.name == name) found.push_back(registration);
    }
    return found;
}

TEST(FileTypes1Test, RegistersTextXmlOnceAndWithdrawsItOnRelease) {
    EXPECT_TRUE(kNilBeforeStartUp);
    ASSERT_TRUE(RegistrationsNamed("text/xml").empty());

    FileTypes1::Initialize();
    ASSERT_NE(FileTypes1::pXML, nullptr);
    // Refers to the object that pXML points at, so it is used only before pXMLExit sets pXML to
    // null.
    const FileType& type = *FileTypes1::pXML;
    EXPECT_EQ(type.Name(), "text/xml");
    EXPECT_EQ(type.Extensions(), ".xml");
    EXPECT_EQ(type.MacType(), "TEXT");
    EXPECT_EQ(type.MacCreator(), "????");
    EXPECT_TRUE(type.IsRegistered());

    auto registered = RegistrationsNamed("text/xml");
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].macCreator, "????");
    EXPECT_EQ(registered[0].macType, "TEXT");
    EXPECT_EQ(registered[0].extensions, ".xml");

    // The dialogs' filter is the type's name.
    EXPECT_EQ(FileTypes1::pXML->Operator_Convert(), "text/xml");
    // Conversion to a filter must reuse the existing registration.
    EXPECT_EQ(RegistrationsNamed("text/xml").size(), 1u) << "converting again registered it twice";
    EXPECT_EQ(RegisteredFilterExtensions("text/xml"), std::vector<std::string>{".xml"});

    FileTypes1::pXMLExit();
    EXPECT_EQ(FileTypes1::pXML, nullptr);
    EXPECT_TRUE(RegistrationsNamed("text/xml").empty());
    EXPECT_TRUE(RegisteredFilterExtensions("text/xml").empty());
}

}  // namespace
