#pragma once

#include <expat.h>

namespace platform {

// expat's unknown-encoding handler: fills info with the byte map of a single-byte encoding that
// expat does not know itself (windows-1252, ISO-8859-15); any other name fails the parse.
int XMLCALL SingleByteEncodingHandler(void* data, const XML_Char* name, XML_Encoding* info);

}  // namespace platform
