/*
 * Answers dialog requests from a first-in, first-out queue of item lists, which Answer, Choose and
 * Cancel all feed. Ask records the request before it looks at the queue, so unanswered requests
 * are recorded too.
 */
#include "support/scripteddialogs.h"

#include <utility>

namespace testsupport {

void ScriptedDialogs::Answer(std::vector<std::shared_ptr<platform::FolderItem>> items) {
    m_answers.push_back(std::move(items));
}

void ScriptedDialogs::Choose(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<platform::FolderItem>> items;
    for (const auto& path : paths) items.push_back(std::make_shared<platform::FolderItem>(path));
    Answer(std::move(items));
}

// Queues an empty list, so the cancel takes its turn among the other answers.
void ScriptedDialogs::Cancel() { m_answers.emplace_back(); }

std::vector<std::shared_ptr<platform::FolderItem>> ScriptedDialogs::Ask(Kind kind,
                                                                        const std::string& filter) {
    m_requests.push_back({kind, filter});
    if (m_answers.empty()) return {};
    auto items = std::move(m_answers.front());
    m_answers.pop_front();
    return items;
}

// Members initialize in declaration order, so m_dialogs exists when SetDialogService receives it.
ScopedScriptedDialogs::ScopedScriptedDialogs()
    : m_dialogs(std::make_shared<ScriptedDialogs>()),
      m_previous(platform::SetDialogService(m_dialogs)) {}

ScopedScriptedDialogs::~ScopedScriptedDialogs() { platform::SetDialogService(m_previous); }

}  // namespace testsupport
