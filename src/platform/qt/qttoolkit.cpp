#include "platform/qt/qttoolkit.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QWidget>

namespace platform::qt {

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
    m_app = std::make_unique<QApplication>(m_argc, m_argv.data());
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
