/*
 * Runs Qt's file dialogs and returns what the user chose as FolderItems. Ask turns the filter text
 * into a name filter, opens the dialog of the asked kind over the active window and makes one item
 * from each path. A cancelled dialog yields an empty path or list, and so an empty vector.
 */
#include "platform/qt/qtdialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QString>
#include <QStringList>

#include "platform/files/filetype.h"
#include "platform/files/folderitem.h"

namespace platform::qt {

namespace {

std::shared_ptr<FolderItem> ItemAt(const QString& path) {
    // Paths go back to the framework as the file system's bytes.
    return std::make_shared<FolderItem>(QFile::encodeName(path).toStdString());
}

}  // namespace

std::string NameFilterFor(const std::string& filter) {
    std::string patterns;
    // Extensions ".txt" and ".md" for the filter "text" give "text (*.txt *.md)"; they must bring
    // their own dot, as only "*" is put before them.
    for (const auto& extension : RegisteredFilterExtensions(filter)) {
        if (!patterns.empty()) patterns += ' ';
        patterns += '*' + extension;
    }
    return patterns.empty() ? std::string() : filter + " (" + patterns + ")";
}

std::vector<std::shared_ptr<FolderItem>> QtDialogs::Ask(Kind kind, const std::string& filter) {
    QWidget* parent = QApplication::activeWindow();
    const QString nameFilter = QString::fromStdString(NameFilterFor(filter));
    std::vector<std::shared_ptr<FolderItem>> chosen;
    switch (kind) {
        case Kind::OpenFile: {
            const QString path = QFileDialog::getOpenFileName(parent, {}, {}, nameFilter);
            if (!path.isEmpty()) chosen.push_back(ItemAt(path));
            break;
        }
        case Kind::OpenFiles:
            for (const QString& path : QFileDialog::getOpenFileNames(parent, {}, {}, nameFilter)) {
                chosen.push_back(ItemAt(path));
            }
            break;
        case Kind::SelectFolder: {
            // The filter plays no part in choosing a folder.
            const QString path = QFileDialog::getExistingDirectory(parent);
            if (!path.isEmpty()) chosen.push_back(ItemAt(path));
            break;
        }
    }
    return chosen;
}

}  // namespace platform::qt
