/*
 * Makes one Qt object for each of four framework services and hands it over as a shared pointer,
 * then passes ShowExceptionBox as the display for unhandled exceptions, with no object of its own.
 */
#include "platform/qt/backend.h"

#include <memory>

#include "platform/qt/qtdialogs.h"
#include "platform/qt/qteventloop.h"
#include "platform/qt/qttoolkit.h"
#include "platform/qt/qturlopener.h"
#include "platform/runtime/eventloop.h"
#include "platform/runtime/toolkit.h"
#include "platform/runtime/unhandledexception.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/showurl.h"

namespace platform::qt {

void InstallBackend() {
    SetToolkit(std::make_shared<QtToolkit>());
    SetEventLoop(std::make_shared<QtEventLoop>());
    SetDialogService(std::make_shared<QtDialogs>());
    SetUrlOpener(std::make_shared<QtUrlOpener>());
    SetExceptionDisplay(ShowExceptionBox);
}

}  // namespace platform::qt
