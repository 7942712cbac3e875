#pragma once

namespace platform {

// Initialises the classes that the framework's plug-ins provide (the XML document model and
// the segmented control): each plug-in exports its functions under their signature texts, so
// that RuntimeLookupPluginEntrypoint can find them. Calling it again changes nothing.
void RuntimeInitExternalClasses();

}  // namespace platform
