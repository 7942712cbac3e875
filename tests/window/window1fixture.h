#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/listbox.h"
#include "platform/ui/textfield.h"
#include "support/scripteddialogs.h"
#include "window/window1.h"

// A Window1 after its Open event, with the three controls its logic reaches by name, a
// scripted dialog service and a temporary folder for files.
class Window1Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the temporary folder and returns its path.
    std::string WriteFile(const std::string& name, const std::string& content);
    // The path of a fixture file of tests/fixtures.
    static std::string Fixture(const std::string& relativePath);
    // Stores a document parsed from xml under key, as intake does.
    void Store(const std::string& key, const std::string& xml);
    // Presses "Multiple Files" and chooses files, in this order.
    void LoadFiles(const std::vector<std::string>& paths);

    // The keys of Files, in order.
    std::vector<std::string> Keys() const;
    // The document stored under key.
    std::shared_ptr<platform::XmlDocument> Document(const std::string& key) const;
    // Each entry of Files as "key=origin", in order.
    std::vector<std::string> Entries() const;
    // Each row of a list, its held cells in column order.
    static std::vector<std::vector<std::string>> Rows(const platform::Listbox& box);

    std::shared_ptr<Window1> window;
    std::shared_ptr<platform::Listbox> sectionBox;
    std::shared_ptr<platform::Listbox> cmpBox;
    std::shared_ptr<platform::TextField> textField;
    testsupport::ScopedScriptedDialogs dialogs;
    std::filesystem::path folder;
};

// A small document whose one simple section holds origin.
std::string Doc(const std::string& origin);
