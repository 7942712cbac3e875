// Derives names from arbitrary byte strings: the result is always the name with at most a
// four-character tag taken from its start and ".xml" from its end.
#include "window/derivedname.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzzcheck.h"
#include "platform/text/text.h"

using fuzzcheck::Check;
using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    const std::string derived = DerivedName(name);

    // The name is one of: [tag] derived [".xml"], the tag its first four characters.
    const std::string rest = Mid(name, 5);
    auto trims = [&derived](const std::string& base) {
        if (base.compare(0, derived.size(), derived) != 0 || base.size() < derived.size()) {
            return false;
        }
        const std::string tail = base.substr(derived.size());
        return tail.empty() || tail == ".xml";
    };
    Check(trims(name) || trims(rest));
    Check(derived.empty() == name.empty());
    return 0;
}
