#pragma once

namespace platform {

// Exports the XML plug-in's functions under their signature texts.
void ExportXmlPlugin();

}  // namespace platform
