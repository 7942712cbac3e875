#include "windowphases.h"

#include <stdexcept>
#include <string>

#include "corpus.h"
#include "folderanswer.h"
#include "platform/ui/dialogs.h"
#include "stopwatch.h"

using namespace platform;

namespace bench {

namespace {

void Expect(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error("the window shows the wrong result: " + what);
}

}  // namespace

BenchWindow MakeBenchWindow() {
    // The window's own controls and wiring, without entering it in the framework's lists, so
    // that it goes when the benchmark lets it go.
    auto window = std::make_shared<Window1>();
    window->CreateControls0();
    window->Event_Open();
    return BenchWindow{window, window->SectionBox(), window->CmpBox(), window->TextField1()};
}

PhaseTimes RunPhases(BenchWindow& bench, const std::filesystem::path& folder,
                     const std::string& prefix, int32_t section, std::optional<int32_t> documents) {
    PhaseTimes times;
    bench.textField->SetText(prefix);
    auto previous = SetDialogService(std::make_shared<FolderAnswer>(folder.string()));
    {
        Stopwatch watch;
        bench.window->SegmentedControl1_Action(nullptr, 2);
        times.intake = watch.Seconds();
    }
    SetDialogService(previous);
    if (documents) Expect(bench.window->Files->Count() == *documents, "documents loaded");

    {
        Stopwatch watch;
        bench.window->MakeComparison();
        times.make = watch.Seconds();
    }
    if (documents) Expect(bench.sectionBox->ListCount() == kSectionCount, "sections listed");

    // Selecting rebuilds the comparison list through the Change event; the timed rebuild is
    // the same call again.
    bench.sectionBox->SetListIndex(section);
    {
        Stopwatch watch;
        bench.window->ChangeComparison();
        times.change = watch.Seconds();
    }
    if (documents) {
        Expect(bench.cmpBox->ListCount() == *documents, "comparison rows");
        Expect(bench.cmpBox->ColumnCount() == kGroupFields + 1, "comparison columns");
        Expect(bench.cmpBox->CellCount(*documents - 1) == kGroupFields + 1, "comparison cells");
    }
    return times;
}

}  // namespace bench
