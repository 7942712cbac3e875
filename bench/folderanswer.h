#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/files/folderitem.h"
#include "platform/ui/dialogs.h"

namespace bench {

// A dialog service that answers every dialog with one folder, as a user choosing it would.
class FolderAnswer : public platform::DialogService {
public:
    explicit FolderAnswer(std::string folder) : m_folder(std::move(folder)) {}

    std::vector<std::shared_ptr<platform::FolderItem>> Ask(Kind, const std::string&) override {
        return {std::make_shared<platform::FolderItem>(m_folder)};
    }

private:
    std::string m_folder;
};

}  // namespace bench
