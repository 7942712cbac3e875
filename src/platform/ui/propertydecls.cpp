#include "platform/ui/propertydecls.h"

#include <iterator>

namespace platform {

std::vector<PropertyDecl> JoinProperties(std::vector<std::vector<PropertyDecl>> parts) {
    std::vector<PropertyDecl> joined;
    for (auto& part : parts) {
        std::move(part.begin(), part.end(), std::back_inserter(joined));
    }
    return joined;
}

}  // namespace platform
