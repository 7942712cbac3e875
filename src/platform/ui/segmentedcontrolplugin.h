#pragma once

namespace platform {

// Exports the segmented-control plug-in's functions under their signature texts.
void ExportSegmentedControlPlugin();

}  // namespace platform
