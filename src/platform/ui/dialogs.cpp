/*
 * Routes file and folder dialogs to one installed DialogService and keeps what the user chose.
 * ShowModal calls the subclass's Ask, which picks the kind of dialog and goes through AskService;
 * the answer is stored in the dialog object for later queries. GetOpenFolderItem takes the same
 * route without a dialog object. With no service installed, the answer is an empty list, the same
 * as a cancel.
 */
#include "platform/ui/dialogs.h"

#include <utility>

namespace platform {

namespace {

std::shared_ptr<DialogService>& Installed() {
    static std::shared_ptr<DialogService> service;
    return service;
}

std::vector<std::shared_ptr<FolderItem>> AskService(DialogService::Kind kind,
                                                    const std::string& filter) {
    auto service = Installed();  // kept alive even if the dialog installs another
    if (!service) return {};
    return service->Ask(kind, filter);
}

}  // namespace

const ClassTable& FolderItemDialog::Lookup() {
    // No factory is given, since Ask is pure virtual and the class cannot be instantiated.
    static const ClassTable& table = RuntimeNewClass({
        .name = "FolderItemDialog",
        .base = &ObjectClass(),
    });
    return table;
}

std::shared_ptr<FolderItem> FolderItemDialog::ShowModal() {
    // Each showing replaces the earlier choice, so a cancel also clears the previous Result.
    m_chosen = Ask();
    m_result = m_chosen.empty() ? nullptr : m_chosen.front();
    return m_result;
}

const ClassTable& OpenDialog::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "OpenDialog",
        .base = &FolderItemDialog::Lookup(),
        .factory = [] { return std::make_shared<OpenDialog>(); },
    });
    return table;
}

std::shared_ptr<FolderItem> OpenDialog::Item(int32_t index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return m_chosen[static_cast<size_t>(index)];
}

std::vector<std::shared_ptr<FolderItem>> OpenDialog::Ask() {
    auto chosen = AskService(
        m_multiSelect ? DialogService::Kind::OpenFiles : DialogService::Kind::OpenFile, Filter());
    // A service may return more items than a single choice allows; keeping just the first holds
    // Count to at most 1.
    if (!m_multiSelect && chosen.size() > 1) chosen.resize(1);
    return chosen;
}

const ClassTable& SelectFolderDialog::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "SelectFolderDialog",
        .base = &FolderItemDialog::Lookup(),
        .factory = [] { return std::make_shared<SelectFolderDialog>(); },
    });
    return table;
}

std::vector<std::shared_ptr<FolderItem>> SelectFolderDialog::Ask() {
    // A filter set on this dialog is not passed on; the service gets an empty string.
    auto chosen = AskService(DialogService::Kind::SelectFolder, std::string());
    if (chosen.size() > 1) chosen.resize(1);
    return chosen;
}

std::shared_ptr<FolderItem> GetOpenFolderItem(const std::string& filter) {
    auto chosen = AskService(DialogService::Kind::OpenFile, filter);
    return chosen.empty() ? nullptr : chosen.front();
}

std::shared_ptr<DialogService> SetDialogService(std::shared_ptr<DialogService> service) {
    auto previous = std::move(Installed());
    Installed() = std::move(service);
    return previous;
}

}  // namespace platform
