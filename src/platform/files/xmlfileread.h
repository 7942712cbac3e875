#pragma once

#include <memory>
#include <string>

#include "platform/xml/xmltree.h"

namespace platform {

// Reads the file at path (a regular file only; never opens a named pipe, so never blocks; reads
// no more than the size the file had when it was opened) and parses it as it is read. Returns
// nil when the file cannot be opened or read, does not parse, or passes a bound on what one file
// may cost. Never throws (std::bad_alloc / std::length_error are that file's failure). Touches
// no framework object and no mutable global state: safe to call on several threads at once.
std::shared_ptr<const XmlTree> ReadXmlTree(const std::string& path);

}  // namespace platform
