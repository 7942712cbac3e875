// Builds a document set from fuzzed texts and rebuilds both lists with a fuzzed selection, then
// removes a fuzzed row as "Remove File" does and rebuilds again.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzzcheck.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/variant.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textfield.h"
#include "platform/xml/xmldocument.h"
#include "support/pluginentries.h"
#include "window/window1.h"

using fuzzcheck::Check;
using namespace platform;

namespace {

// Documents in the input are separated by this line.
constexpr std::string_view kSeparator = "\n--next--\n";

std::vector<std::string_view> SplitDocuments(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t at; (at = text.find(kSeparator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + kSeparator.size());
    }
    parts.push_back(text);
    return parts;
}

// Every row of CmpBox holds the key of the document at its index in column 0.
void CheckRows(const Window1& window) {
    const Listbox& box = *window.CmpBox();
    Check(box.ListCount() == window.Files->Count());
    const auto keys = window.Files->Keys();
    for (int32_t row = 0; row < box.ListCount(); ++row) {
        Check(box.Cell(row, 0) == VariantToString(keys->at(row)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testsupport::FillPluginEntrypoints();
    return 0;
}

// Input: the documents' texts, separated by kSeparator; the last bytes (taken from the end)
// are the selected index, the number of distinct keys and the row to remove.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int32_t selected = input.ConsumeIntegral<int32_t>();
    const uint8_t keyCount = input.ConsumeIntegralInRange<uint8_t>(1, 8);
    const int32_t removed = input.ConsumeIntegral<int8_t>();
    const std::string text = input.ConsumeRemainingBytesAsString();

    auto window = std::make_shared<Window1>();
    auto sectionBox = std::make_shared<Listbox>();
    auto cmpBox = std::make_shared<Listbox>();
    window->AddControl("SectionBox", sectionBox);
    window->AddControl("CmpBox", cmpBox);
    window->AddControl("TextField1", std::make_shared<TextField>());
    window->Event_Open();

    // Documents share keys when there are more of them than keys, as files of one derived name
    // do.
    const std::vector<std::string_view> texts = SplitDocuments(text);
    for (size_t i = 0; i < texts.size(); ++i) {
        auto document = std::make_shared<XmlDocument>();
        document->Constructor();
        try {
            document->LoadXml(texts[i]);
        } catch (const XmlException&) {
            continue;
        }
        window->Files->SetValue(StringToVariant("doc" + std::to_string(i % keyCount)), document);
    }

    window->MakeComparison();
    sectionBox->SetListIndex(selected);  // raises nothing here: no handler is bound
    window->ChangeComparison();
    CheckRows(*window);
    const std::vector<std::vector<std::string>> before = [&] {
        std::vector<std::vector<std::string>> rows;
        for (int32_t r = 0; r < cmpBox->ListCount(); ++r) {
            std::vector<std::string> cells;
            for (int32_t c = 0; c < cmpBox->CellCount(r); ++c) cells.push_back(cmpBox->Cell(r, c));
            rows.push_back(cells);
        }
        return rows;
    }();
    // The rebuild is repeatable.
    window->ChangeComparison();
    Check(cmpBox->ListCount() == static_cast<int32_t>(before.size()));
    for (int32_t r = 0; r < cmpBox->ListCount(); ++r) {
        Check(cmpBox->CellCount(r) == static_cast<int32_t>(before[r].size()));
        for (int32_t c = 0; c < cmpBox->CellCount(r); ++c)
            Check(cmpBox->Cell(r, c) == before[r][c]);
    }

    // "Remove File" of a row, then the rebuild it ends with.
    cmpBox->SetListIndex(removed);
    window->PushButton2_Action(nullptr);
    CheckRows(*window);
    return 0;
}
