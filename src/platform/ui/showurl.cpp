/*
 * Forwards an address to the opener held in one process-wide slot.
 */
#include "platform/ui/showurl.h"

namespace platform {

namespace {

std::shared_ptr<UrlOpener>& Installed() {
    static std::shared_ptr<UrlOpener> opener;
    return opener;
}

}  // namespace

void ShowURL(const std::string& url) {
    // The local copy keeps the opener alive through Open, even if that call installs another one.
    if (auto opener = Installed()) opener->Open(url);
}

std::shared_ptr<UrlOpener> SetUrlOpener(std::shared_ptr<UrlOpener> opener) {
    auto previous = Installed();
    Installed() = std::move(opener);
    return previous;
}

}  // namespace platform
