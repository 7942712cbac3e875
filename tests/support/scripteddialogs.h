#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dialogs.h"

namespace testsupport {

// A dialog service that answers from a queue and records what was asked. An empty queue
// answers with a cancel.
class ScriptedDialogs : public platform::DialogService {
public:
    struct Request {
        Kind kind;
        std::string filter;
    };

    // Queues an answer: these items, in order (a nil item stands for one the platform gives as
    // nil).
    void Answer(std::vector<std::shared_ptr<platform::FolderItem>> items);
    // Queues an answer: the items at these paths, in order.
    void Choose(const std::vector<std::string>& paths);
    // Queues a cancel.
    void Cancel();

    std::vector<std::shared_ptr<platform::FolderItem>> Ask(Kind kind,
                                                           const std::string& filter) override;

    // Every request so far, in order.
    const std::vector<Request>& Requests() const { return m_requests; }

private:
    std::deque<std::vector<std::shared_ptr<platform::FolderItem>>> m_answers;
    std::vector<Request> m_requests;
};

// Installs a new ScriptedDialogs for the lifetime of this object, then puts back the service
// installed before.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScriptedDialogs& operator*() const { return *m_dialogs; }
    ScriptedDialogs* operator->() const { return m_dialogs.get(); }

private:
    std::shared_ptr<ScriptedDialogs> m_dialogs;
    std::shared_ptr<platform::DialogService> m_previous;
};

}  // namespace testsupport
