/*
 * Sets up a Window1 with three hand-made controls and offers the steps that tests of its logic
 * share. Documents get into Files either through LoadFiles, which runs the segment handler with
 * scripted choices, or through Store, which bypasses it. Keys, Document, Entries and Rows then
 * turn the resulting state into plain values to compare.
 */
#include "window/window1fixture.h"

#include <stdlib.h>

#include <fstream>

#include "platform/runtime/object.h"
#include "platform/runtime/variant.h"
#include "platform/xml/xmldocument.h"
#include "support/pluginentries.h"

using namespace platform;

void Window1Test::SetUp() {
    testsupport::FillPluginEntrypoints();
    window = std::make_shared<Window1>();
    sectionBox = std::make_shared<Listbox>();
    cmpBox = std::make_shared<Listbox>();
    textField = std::make_shared<TextField>();
    // The controls are added before Event_Open, so they can already be found by name when it runs.
    window->AddControl("SectionBox", sectionBox);
    window->AddControl("CmpBox", cmpBox);
    window->AddControl("TextField1", textField);
    window->Event_Open();
    std::string pattern = (std::filesystem::temp_directory_path() / "window1-XXXXXX").string();
    // mkdtemp replaces the X characters inside pattern itself, so folder may be set only
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
}

void Window1Test::TearDown() { std::filesystem::remove_all(folder); }

std::string Window1Test::WriteFile(const std::string& name, const std::string& content) {
    std::ofstream(folder / name, std::ios::binary) << content;
    return (folder / name).string();
}

std::string Window1Test::Fixture(const std::string& relativePath) {
    return std::string(QUORVANE_FIXTURES) + "/" + relativePath;
}

void Window1Test::Store(const std::string& key, const std::string& xml) {
    auto document = RuntimeCheckCast<XmlDocument>(window->New(XmlDocumentClass()));
    document->Constructor();
    document->LoadXml(xml);
    window->Files->SetValue(StringToVariant(key), document);
}

void Window1Test::LoadFiles(const std::vector<std::string>& paths) {
    // The choice must be queued first, because the handler asks for files while it runs. Index 1
    // is "Multiple Files".
    dialogs->Choose(paths);
    window->SegmentedControl1_Action(nullptr, 1);
}

std::vector<std::string> Window1Test::Keys() const {
    std::vector<std::string> keys;
    for (const Variant& key : *window->Files->Keys()) keys.push_back(VariantToString(key));
    return keys;
}

std::shared_ptr<XmlDocument> Window1Test::Document(const std::string& key) const {
    return RuntimeCheckCast<XmlDocument>(window->Files->Value(StringToVariant(key)).ObjectValue());
}

std::vector<std::string> Window1Test::Entries() const {
    std::vector<std::string> entries;
    for (const std::string& key : Keys()) {
        // Goes from the root to its first record and on to that record's first section, the layout
        // Doc writes.
        XmlNode section = Document(key)->DocumentElement().FirstChild().FirstChild();
        entries.push_back(key + "=" + section.Value());
    }
    return entries;
}

std::vector<std::vector<std::string>> Window1Test::Rows(const Listbox& box) {
    std::vector<std::vector<std::string>> rows;
    for (int32_t row = 0; row < box.ListCount(); ++row) {
        std::vector<std::string> cells;
        // The count is taken for each row, so rows may differ in length.
        for (int32_t column = 0; column < box.CellCount(row); ++column) {
            cells.push_back(box.Cell(row, column));
        }
        rows.push_back(cells);
    }
    return rows;
}

// The text goes in unchanged, so characters special to XML must arrive escaped.
std::string Doc(const std::string& origin) {
    return "<root>\n  <record>\n    <origin>" + origin + "</origin>\n  </record>\n</root>\n";
}
