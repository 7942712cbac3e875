#pragma once

#include <memory>

#include "platform/files/filetype.h"

// The program's one document type, XML text files, registered at start-up.
namespace FileTypes1 {

// The type "text/xml" (".xml", "TEXT", "????"); nil until Initialize and after pXMLExit. Holds
// the only reference to it.
extern std::shared_ptr<platform::FileType> pXML;

// Makes the type, fills in its four values and registers it (_Initialize). An exception passes
// on; pXML then holds the type as far as it was filled.
void Initialize();

// Drops pXML's reference, which withdraws the type's registration, and sets it to nil
// (pXML.__Exit).
void pXMLExit();

}  // namespace FileTypes1
