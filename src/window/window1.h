#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/dictionary.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textfield.h"
#include "platform/ui/window.h"
#include "platform/xml/xmldocument.h"

namespace platform {
class FolderItem;
class PushButton;
class SegmentedControl;
}  // namespace platform

// The comparison window: the loaded documents, the section list and the comparison list.
class Window1 : public platform::Window {
public:
    // The loaded documents by derived name, in loading order; the first is the reference
    // document. Made, empty, by Event_Open; nil before it.
    std::shared_ptr<platform::Dictionary> Files;
    // The document the comparison list read last; nil before the first rebuild of a non-empty
    // set. Declared after Files so that it is released first.
    std::shared_ptr<platform::XmlDocument> CurrentXML;

    // The section list, the comparison list and the prefix field, looked up by name at each
    // call; nil when no such control is registered.
    std::shared_ptr<platform::Listbox> SectionBox() const;
    std::shared_ptr<platform::Listbox> CmpBox() const;
    std::shared_ptr<platform::TextField> TextField1() const;

    // The Open event: makes Files, empty.
    void Event_Open();
    // A segment pressed: 0 loads one file, 1 several files, 2 the prefixed ".xml" items of a
    // folder; any index then rebuilds both lists. Files that do not parse or cannot be read are
    // passed over without a message.
    void SegmentedControl1_Action(std::shared_ptr<platform::SegmentedControl> control,
                                  int32_t index);
    // "Clear": empties Files and rebuilds the comparison list; the section list keeps its rows.
    void PushButton5_Action(std::shared_ptr<platform::PushButton> button);
    // "Remove File": removes the file of the selected comparison row and rebuilds the
    // comparison list; does nothing when no row is selected.
    void PushButton2_Action(std::shared_ptr<platform::PushButton> button);
    // The section list's selection changed: rebuilds the comparison list.
    void SectionBox_Change(std::shared_ptr<platform::Listbox> box);

    // Rebuilds the section list from the reference document; does nothing when Files is empty.
    void MakeComparison();
    // Rebuilds the comparison list: one row per document, showing the selected section.
    void ChangeComparison();

private:
    // Parses file into a new document and stores it under the file's derived name.
    void loadFile(const std::shared_ptr<platform::FolderItem>& file);
};
