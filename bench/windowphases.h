#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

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

// Presses "Folder" with the type tag as prefix and folder chosen in the dialog, then runs
// MakeComparison, selects the group section and runs ChangeComparison. Raises
// std::runtime_error when the lists do not show `documents` documents as expected.
PhaseTimes RunPhases(BenchWindow& bench, const std::filesystem::path& folder, int32_t documents);

}  // namespace bench
