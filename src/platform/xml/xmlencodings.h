#pragma once

#include <expat.h>

namespace platform {

// expat's unknown-encoding handler: fills info with the byte map of an encoding that expat does
// not know itself, built from the system's iconv, when iconv knows the name and maps every
// byte to at most one character (windows-1250 to 1258, ISO-8859-x, KOI8-R and the like); any
// other name (a multi-byte encoding, one iconv does not know) fails the parse. Safe to call
// from several parsers on several threads at once.
int XMLCALL SingleByteEncodingHandler(void* data, const XML_Char* name, XML_Encoding* info);

}  // namespace platform
