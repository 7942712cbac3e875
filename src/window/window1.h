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
template <class Result>
class InOrderMap;
struct XmlTree;
class GroupBox;
class Label;
class MenuItem;
class PushButton;
class QuitMenuItem;
class SegmentedControl;
}  // namespace platform

// The comparison window: the loaded documents, the section list and the comparison list.
class Window1 : public platform::Window {
public:
    // The class table registered as "Window1.Window1", made on first use (__Lookup).
    static const platform::ClassTable& Lookup();
    // Makes the class table; does nothing when it exists (__ctblinit).
    static void ctblinit();
    const platform::ClassTable& Class() const override { return Lookup(); }

    // The accessor Window1.Window1: the window the framework holds, or else a new one, made and
    // constructed here (which raises its Layout, CreateControls and Open events). An exception
    // from those handlers passes on.
    static std::shared_ptr<Window1> Instance();

    ~Window1() override;
    // The exit routine, run at destruction: releases CurrentXML, then Files.
    void Exit();

    // The document the comparison list read last; nil before the first rebuild of a non-empty
    // set.
    std::shared_ptr<platform::XmlDocument> CurrentXML;
    // The loaded documents by derived name, in loading order; the first is the reference
    // document. Made, empty, by Event_Open; nil before it.
    std::shared_ptr<platform::Dictionary> Files;

    // The Layout event: installs the one MenuBar1 and applies the window's frame settings.
    void Layout();
    // The CreateControls event: runs CreateControls0 and nothing else.
    void CreateControls();
    // Creates, sets up and wires the ten controls, in order (_CreateControls0). Catches nothing:
    // the controls made before a failure stay registered.
    void CreateControls0();

    // The section list, the comparison list and the prefix field, looked up by name at each
    // call; nil when no such control is registered.
    std::shared_ptr<platform::Listbox> SectionBox() const;
    std::shared_ptr<platform::Listbox> CmpBox() const;
    std::shared_ptr<platform::TextField> TextField1() const;
    // The other controls by name, looked up at each call; nil when not registered.
    std::shared_ptr<platform::GroupBox> GroupBox1() const;
    std::shared_ptr<platform::SegmentedControl> SegmentedControl1() const;
    std::shared_ptr<platform::Label> Label1() const;
    std::shared_ptr<platform::GroupBox> GroupBox2() const;
    std::shared_ptr<platform::PushButton> PushButton1() const;
    std::shared_ptr<platform::PushButton> PushButton5() const;
    std::shared_ptr<platform::PushButton> PushButton2() const;

    // The Open event: makes Files, empty.
    void Event_Open();
    // A segment pressed: 0 loads one file, 1 several files, 2 the prefixed ".xml" items of a
    // folder; any index then rebuilds both lists. Files that do not parse or cannot be read are
    // passed over without a message.
    void SegmentedControl1_Action(std::shared_ptr<platform::SegmentedControl> control,
                                  int32_t index);
    // The forum button: hands the forum thread's address to ShowURL, the same on each press.
    void PushButton1_Action(std::shared_ptr<platform::PushButton> button);
    // "Clear": empties Files and rebuilds the comparison list; the section list keeps its rows.
    void PushButton5_Action(std::shared_ptr<platform::PushButton> button);
    // "Remove File": removes the file of the selected comparison row and rebuilds the
    // comparison list; does nothing when no row is selected.
    void PushButton2_Action(std::shared_ptr<platform::PushButton> button);
    // The section list's selection changed: rebuilds the comparison list.
    void SectionBox_Change(std::shared_ptr<platform::Listbox> box);

    // The menu bar's item of the accessor's own name, anywhere in the bar's tree; raise
    // NilObjectException when the window has no menu bar.
    std::shared_ptr<platform::MenuItem> EditMenu() const;
    std::shared_ptr<platform::MenuItem> EditSelectAll() const;
    std::shared_ptr<platform::MenuItem> UntitledMenu0() const;
    std::shared_ptr<platform::MenuItem> EditClear() const;
    std::shared_ptr<platform::MenuItem> EditPaste() const;
    std::shared_ptr<platform::MenuItem> EditCopy() const;
    std::shared_ptr<platform::MenuItem> EditCut() const;
    std::shared_ptr<platform::MenuItem> UntitledMenu1() const;
    std::shared_ptr<platform::MenuItem> EditUndo() const;
    std::shared_ptr<platform::MenuItem> FileMenu() const;
    std::shared_ptr<platform::QuitMenuItem> FileQuit() const;

    // Rebuilds the section list from the reference document; does nothing when Files is empty.
    void MakeComparison();
    // Rebuilds the comparison list: one row per document, showing the selected section.
    void ChangeComparison();

private:
    // The reads of one press: each file is read and parsed on a worker thread, and its document
    // stored on this thread, in the order of the press's loop.
    using TreeReads = platform::InOrderMap<std::shared_ptr<const platform::XmlTree>>;
    // Makes a new document for file and has the file read into it; reads hands the tree back
    // and the document is then stored under the file's derived name.
    void loadFile(TreeReads& reads, const std::shared_ptr<platform::FolderItem>& file);
};
