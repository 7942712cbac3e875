/*
 * Opens and rejects a file dialog with HOME and XDG_CONFIG_HOME pointing into a temporary
 * directory, then checks that nothing was written there. The directory is declared first and so
 * outlives both variables' overrides.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "platform/qt/qttoolkit.h"

namespace {

// Points a variable of the environment elsewhere while it lives.
class ScopedEnvironment {
public:
    // The name is kept as a pointer, so it must outlive the object, as a string literal does.
    ScopedEnvironment(const char* name, const QString& value) : m_name(name) {
        if (const char* was = std::getenv(name)) m_previous = was;
        setenv(name, value.toLocal8Bit().constData(), 1);
    }
    ~ScopedEnvironment() {
        if (m_previous.empty()) {
            unsetenv(m_name);
        } else {
            setenv(m_name, m_previous.c_str(), 1);
        }
    }

private:
    const char* m_name;
    std::string m_previous;
};

TEST(QtToolkitTest, FileDialogsLeaveNoSettingsBehind) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString config = home.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(config));
    ScopedEnvironment homeVariable("HOME", home.path());
    ScopedEnvironment configVariable("XDG_CONFIG_HOME", config);

    platform::qt::QtToolkit toolkit;
    toolkit.Start("quorvane");
    {
        // QFileDialog saves its settings when it is destroyed, so the block must end before the
        // directories are listed.
        QFileDialog dialog(nullptr, {}, home.path());
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.show();
        dialog.reject();
    }
    EXPECT_EQ(QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("config")});
}

}  // namespace
