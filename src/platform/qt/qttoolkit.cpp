#include "platform/qt/qttoolkit.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace platform::qt {

namespace {

// What Qt said while the application was made, as its own handler would print it, and the
// program's name for the one line.
struct StartMessages {
    std::string program;
    QString firstWarning;
    QStringList lines;
};

StartMessages& Messages() {
    static StartMessages messages;
    return messages;
}

// Qt ends the process with an abort when its platform cannot start (no display, or one that
// does not answer): while the application is made, its messages are held, and that end becomes
// one line on standard error and a failure status. A start that succeeds prints what was held.
void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    StartMessages& held = Messages();
    if (type != QtFatalMsg) {
        if (held.firstWarning.isEmpty() && type >= QtWarningMsg) held.firstWarning = message;
        held.lines.append(qFormatLogMessage(type, context, message));
        return;
    }
    const QString reason =
        (held.firstWarning.isEmpty() ? message.section(u'\n', 0, 0) : held.firstWarning).trimmed();
    std::fprintf(stderr, "%s: no usable display, the window cannot open (%s)\n",
                 held.program.c_str(), reason.toLocal8Bit().constData());
    std::fflush(stderr);
    // Nothing of the program exists yet, and Qt is in the middle of its start: end at once.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

QtToolkit::QtToolkit() = default;

QtToolkit::~QtToolkit() { Stop(); }

void QtToolkit::Start(const std::string& programName) {
    // The program writes nothing anywhere. Qt keeps its own settings (the file dialogs' history,
    // last folder and view) in the user's settings folder: it is sent where no file can be made.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
    }
    if (QCoreApplication::instance()) return;
    // QApplication keeps argc and argv for its lifetime, so they live in the toolkit.
    m_programName = programName;
    m_argv = {m_programName.data(), nullptr};
    m_argc = 1;
    Messages().program = std::filesystem::path(programName).filename().string();
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    m_app = std::make_unique<QApplication>(m_argc, m_argv.data());
    qInstallMessageHandler(previous);
    for (const QString& line : std::exchange(Messages().lines, {})) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
    // The window frames decide about quitting when they close.
    m_app->setQuitOnLastWindowClosed(false);
}

void QtToolkit::Stop() {
    if (!m_app) return;
    // A window that outlives the framework's lists must not outlive QApplication; its peer sees
    // the widget gone. Child popups (menus) go with their parents.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->parentWidget()) windows.append(widget);
    }
    for (const auto& window : windows) delete window.data();
    m_app.reset();
}

void ShowExceptionBox(const std::string& report) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return;
    QMessageBox::critical(QApplication::activeWindow(), QCoreApplication::applicationName(),
                          QString::fromStdString(report));
}

}  // namespace platform::qt
