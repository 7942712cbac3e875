#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/listbox.h"
#include "platform/ui/textfield.h"
#include "window/window1.h"

// The program's own work on a corpus, phase by phase, through the comparison window.
namespace bench {

// A Window1 with its controls, after its Open event, and the three controls its logic reaches.
struct BenchWindow {
    std::shared_ptr<Window1> window;
    std::shared_ptr<platform::Listbox> sectionBox;
    std::shared_ptr<platform::Listbox> cmpBox;
    std::shared_ptr<platform::TextField> textField;
};

// A new window with empty Files; raises what the control set-up raises.
BenchWindow MakeBenchWindow();

// Seconds of each phase.
struct PhaseTimes {
    double intake = 0;  // the Folder segment pressed, with the rebuilds it ends with
    double make = 0;    // MakeComparison
    double change = 0;  // ChangeComparison with a group section selected
};

// Presses "Folder" with prefix typed and folder chosen in the dialog, then runs
// MakeComparison, selects row `section` of the section list and runs ChangeComparison. With
// `documents` given (one of the benchmark's own corpora), raises std::runtime_error when the
// lists do not show that many documents of the corpus's shape.
PhaseTimes RunPhases(BenchWindow& bench, const std::filesystem::path& folder,
                     const std::string& prefix, int32_t section, std::optional<int32_t> documents);

}  // namespace bench
