#include "window/derivedname.h"

#include "platform/text/text.h"

using namespace platform;

std::string DerivedName(const std::string& fileName) {
    std::string n = fileName;
    // Tag step.
    if (Len(n) > 4 && RuntimeStringCompare(Left(n, 4), Uppercase(Left(n, 4))) == 0) {
        n = Mid(n, 5);
    }
    // Extension step, on what the tag step left.
    if (Len(n) > 4 && RuntimeStringCompare(Right(n, 4), ".xml") == 0) {
        n = Left(n, Len(n) - 4);
    }
    return n;
}
