#pragma once

#include <memory>
#include <string>

namespace platform {

// Hands url to the system, which opens it in the default web browser.
void ShowURL(const std::string& url);

// The service behind ShowURL: Qt opens the address for real, tests record it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

// Installs the opener; returns the one it replaces. Without one, ShowURL does nothing.
std::shared_ptr<UrlOpener> SetUrlOpener(std::shared_ptr<UrlOpener> opener);

}  // namespace platform
