#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/showurl.h"

namespace testsupport {

// A URL opener that records each address handed to it, in order.
class RecordingUrlOpener : public platform::UrlOpener {
public:
    void Open(const std::string& url) override { m_opened.push_back(url); }
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

// Installs a new RecordingUrlOpener for the lifetime of this object, then puts back the opener
// installed before.
class ScopedRecordingUrlOpener {
public:
    ScopedRecordingUrlOpener()
        : m_opener(std::make_shared<RecordingUrlOpener>()),
          m_previous(platform::SetUrlOpener(m_opener)) {}
    ~ScopedRecordingUrlOpener() { platform::SetUrlOpener(m_previous); }
    RecordingUrlOpener* operator->() const { return m_opener.get(); }

private:
    std::shared_ptr<RecordingUrlOpener> m_opener;
    std::shared_ptr<platform::UrlOpener> m_previous;
};

}  // namespace testsupport
