/*
 * Parses the UTF-8 address into a QUrl and passes it to QDesktopServices.
 */
#include "platform/qt/qturlopener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform::qt {

void QtUrlOpener::Open(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

}  // namespace platform::qt
