#pragma once

#include <string>

// The key a file is stored under: its name without a leading four-character type tag (dropped
// when the name is longer than four characters and the tag equals its upper-case form), then
// without a trailing ".xml" (dropped when what is left is longer than four characters).
std::string DerivedName(const std::string& fileName);
