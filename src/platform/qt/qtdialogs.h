#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dialogs.h"

namespace platform::qt {

// The file dialogs as QFileDialog: one file, several files, or a folder. The filter's
// registered extensions become the dialog's name filter.
class QtDialogs : public DialogService {
public:
    std::vector<std::shared_ptr<FolderItem>> Ask(Kind kind, const std::string& filter) override;
};

// The QFileDialog name filter for a filter text, e.g. "text/xml (*.xml)"; empty (every file)
// when no registered type of the filter has an extension.
std::string NameFilterFor(const std::string& filter);

}  // namespace platform::qt
