#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/files/folderitem.h"
#include "platform/runtime/classtable.h"
#include "platform/runtime/object.h"

namespace platform {

// The common base of the file dialogs: shown modally, Result is nil when the user cancelled.
class FolderItemDialog : public Object {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    const std::string& Filter() const { return m_filter; }
    void SetFilter(std::string filter) { m_filter = std::move(filter); }
    // Shows the dialog through the installed DialogService and returns when it is closed; the
    // result is the (first) chosen item, or nil when the user cancelled.
    std::shared_ptr<FolderItem> ShowModal();
    std::shared_ptr<FolderItem> Result() const { return m_result; }

protected:
    // Asks the service; the chosen items, empty on a cancel.
    virtual std::vector<std::shared_ptr<FolderItem>> Ask() = 0;
    std::vector<std::shared_ptr<FolderItem>> m_chosen;

private:
    std::string m_filter;
    std::shared_ptr<FolderItem> m_result;
};

// The open-file dialog; with MultiSelect several files can be chosen, else at most one.
class OpenDialog : public FolderItemDialog {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool on) { m_multiSelect = on; }
    // The number of chosen files, and chosen file i from 0 to Count - 1 (nil outside).
    int32_t Count() const { return static_cast<int32_t>(m_chosen.size()); }
    std::shared_ptr<FolderItem> Item(int32_t index) const;

protected:
    std::vector<std::shared_ptr<FolderItem>> Ask() override;

private:
    bool m_multiSelect = false;
};

// The choose-folder dialog; it has no filter.
class SelectFolderDialog : public FolderItemDialog {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

protected:
    std::vector<std::shared_ptr<FolderItem>> Ask() override;
};

// Shows the open-file dialog for the document types that `filter` names and waits; the chosen
// file, or nil when the user cancels.
std::shared_ptr<FolderItem> GetOpenFolderItem(const std::string& filter);

// The service behind the dialogs: Qt shows real ones, tests install a scripted one. Each call
// returns the chosen items, empty when the user cancelled.
class DialogService {
public:
    enum class Kind { OpenFile, OpenFiles, SelectFolder };
    virtual ~DialogService() = default;
    virtual std::vector<std::shared_ptr<FolderItem>> Ask(Kind kind, const std::string& filter) = 0;
};

// Installs the dialog service; returns the one it replaces. Without one, every dialog cancels.
std::shared_ptr<DialogService> SetDialogService(std::shared_ptr<DialogService> service);

}  // namespace platform
