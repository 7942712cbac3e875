#pragma once

#include <string>

#include "platform/ui/showurl.h"

namespace platform::qt {

// Opens addresses with the desktop's default handler.
class QtUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override;
};

}  // namespace platform::qt
