#include <memory>
#include <string>
#include <utility>

#include "platform/files/folderitem.h"
#include "platform/files/inordermap.h"
#include "platform/files/xmlfileread.h"
#include "platform/runtime/nil.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "window/derivedname.h"
#include "window/window1.h"

using namespace platform;

void Window1::Event_Open() {
    auto files = RuntimeCheckCast<Dictionary>(New(Dictionary::Lookup()));
    Deref(files).Constructor({});
    // Assigned after the constructor has run, so Files does not point to a half-built dictionary
    // if construction raises.
    Files = files;
}

void Window1::loadFile(TreeReads& reads, const std::shared_ptr<FolderItem>& file) {
    auto document = RuntimeCheckCast<XmlDocument>(New(XmlDocumentClass()));
    Deref(document).Constructor();
    if (!file) return;  // No item to open.
    // Read and parsed on a worker; stored here, in the order the files were loaded. The tree is
    // nil when the file cannot be opened or read (gone, a folder, a pipe), does not parse, or
    // costs more than a file may: passed over without a message, and a document stored under
    // its name stays.
    const std::string path = file->NativePath();
    reads.Add([path] { return ReadXmlTree(path); },
              [this, document, file](std::shared_ptr<const XmlTree> tree) {
                  if (!tree) return;
                  document->LoadTree(std::move(tree));
                  Deref(Files).SetValue(StringToVariant(DerivedName(file->Name())), document);
              });
}

void Window1::SegmentedControl1_Action(std::shared_ptr<SegmentedControl> /*control*/,
                                       int32_t index) {
    switch (index) {
        case 0: {  // Single File
            auto file = GetOpenFolderItem("text/xml");
            if (file) {
                TreeReads reads;
                loadFile(reads, file);
                reads.Finish();
            }
            break;
        }
        case 1: {  // Multiple Files
            auto dialog = RuntimeCheckCast<OpenDialog>(New(OpenDialog::Lookup()));
            Deref(dialog).SetFilter("text/xml");
            dialog->SetMultiSelect(true);
            dialog->ShowModal();
            if (dialog->Result()) {
                TreeReads reads;
                for (int32_t i = 0; i <= dialog->Count() - 1; ++i) {
                    loadFile(reads, dialog->Item(i));
                }
                reads.Finish();
            }
            break;
        }
        case 2: {  // Folder
            auto dialog = RuntimeCheckCast<SelectFolderDialog>(New(SelectFolderDialog::Lookup()));
            Deref(dialog).ShowModal();
            auto folder = dialog->Result();
            if (folder) {
                // The prefix is read from the field for each test it takes part in.
                auto prefix = [this] { return Deref(TextField1()).Text(); };
                TreeReads reads;
                for (int32_t i = 1; i <= folder->Count(); ++i) {
                    auto item = folder->Item(i);
                    const std::string name = Deref(item).Name();
                    if (RuntimeStringCompare(Right(name, 4), ".xml") == 0 &&
                        Len(prefix()) < Len(name) &&
                        (RuntimeStringCompare(prefix(), "") == 0 ||
                         RuntimeStringCompare(Left(name, Len(prefix())), prefix()) == 0)) {
                        loadFile(reads, item);
                    }
                }
                reads.Finish();
            }
            break;
        }
        default:  // Nothing to load.
            break;
    }
    MakeComparison();
    ChangeComparison();
}

void Window1::PushButton5_Action(std::shared_ptr<PushButton> /*button*/) {
    Deref(Files).Clear();
    ChangeComparison();
    // Files is empty by now, so this call returns at once and the section rows stay.
    MakeComparison();
}

void Window1::PushButton2_Action(std::shared_ptr<PushButton> /*button*/) {
    // An index of -1 means that no row is selected, so there is nothing to remove.
    if (Deref(CmpBox()).ListIndex() == -1) return;
    // The row's text serves as the dictionary key, so CmpBox has to list the names exactly as
    // loadFile stored them.
    const std::string name = Deref(CmpBox()).List(Deref(CmpBox()).ListIndex());
    Deref(Files).Remove(StringToVariant(name));
    ChangeComparison();
}
