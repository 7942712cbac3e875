#pragma once

namespace testsupport {

// Fills the plug-in entry table as start-up does, so that tests can use the XML classes and the
// segmented control.
void FillPluginEntrypoints();

}  // namespace testsupport
