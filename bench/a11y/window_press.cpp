// Measures what the comparison window on a real display costs on top of the program's own work:
// a Folder press of 10,000 files and the selection of a group section of 10,000 fields, each
// timed once without any native peer and once with the window shown, until the event loop has
// shown the result. Run it through a11y_window.sh, which gives it a display and an
// accessibility bus with a listener, as a screen reader would have.

#include <stdlib.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "corpus.h"
#include "folderanswer.h"
#include "platform/qt/windowpeer.h"
#include "platform/ui/dialogs.h"
#include "stopwatch.h"
#include "support/pluginentries.h"
#include "window/window1.h"

using namespace bench;
using namespace platform;

namespace {

constexpr int32_t kFiles = 10000;
constexpr int32_t kFields = 10000;
constexpr int kTurns = 3;

// Three files whose record's second section is a group of kFields fields.
void WriteWideGroup(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const char* name : {"a", "b", "c"}) {
        std::string text = "<root><record>\n  <name>";
        text += name;
        text += "</name>\n  <wide>\n";
        for (int32_t j = 0; j < kFields; ++j) {
            text += "    <F" + std::to_string(j) + ">" + std::to_string(j) + "</F" +
                    std::to_string(j) + ">\n";
        }
        text += "  </wide>\n</record></root>\n";
        std::ofstream out(folder / (std::string(kTypeTag) + name + ".xml"), std::ios::binary);
        out << text;
        if (!out) throw std::runtime_error("cannot write the wide group");
    }
}

// A Window1 with its frame settings, controls and empty Files; outside the framework's lists.
std::shared_ptr<Window1> NewWindow() {
    auto window = std::make_shared<Window1>();
    window->Layout();
    window->CreateControls0();
    window->Event_Open();
    window->TextField1()->SetText(kTypeTag);
    return window;
}

// Runs the event loop's pending work, the model's batch and the repaint included.
void Settle(const std::shared_ptr<Window1>& window) {
    QApplication::processEvents();
    QApplication::processEvents();
    if (QWidget* content = qt::ContentWidgetOf(*window)) content->window()->repaint();
}

void PressFolder(const std::shared_ptr<Window1>& window, const std::filesystem::path& folder) {
    auto previous = SetDialogService(std::make_shared<FolderAnswer>(folder.string()));
    window->SegmentedControl1_Action(nullptr, 2);
    SetDialogService(previous);
}

// Best seconds of kTurns: the press of Folder, then selecting the wide group, each until shown.
struct Times {
    double press = 1e9;
    double group = 1e9;
};

Times Measure(bool shown, const std::filesystem::path& files, const std::filesystem::path& wide) {
    Times best;
    for (int turn = 0; turn < kTurns; ++turn) {
        auto window = NewWindow();
        if (shown) {
            qt::AttachWindowPeer(*window);
            Settle(window);
        }
        Stopwatch press;
        PressFolder(window, files);
        if (shown) Settle(window);
        best.press = std::min(best.press, press.Seconds());
        if (window->CmpBox()->ListCount() != kFiles) throw std::runtime_error("files not shown");

        window->PushButton5_Action(nullptr);
        PressFolder(window, wide);
        if (shown) Settle(window);
        Stopwatch group;
        window->SectionBox()->SetListIndex(1);
        if (shown) Settle(window);
        best.group = std::min(best.group, group.Seconds());
        if (window->CmpBox()->ColumnCount() != kFields + 1) throw std::runtime_error("no group");
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        testsupport::FillPluginEntrypoints();
        QApplication app(argc, argv);
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvane-a11y-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        const std::filesystem::path folder = pattern;
        struct Remove {
            std::filesystem::path path;
            ~Remove() { std::filesystem::remove_all(path); }
        } remove{folder};
        WriteRecordFiles("N=10000", folder / "files", kFiles);
        WriteWideGroup(folder / "wide");

        const Times bare = Measure(false, folder / "files", folder / "wide");
        const Times window = Measure(true, folder / "files", folder / "wide");
        std::printf("platform %s, accessibility bus %s\n",
                    QGuiApplication::platformName().toUtf8().constData(),
                    getenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") ? "on" : "off");
        std::printf(
            "Folder press, %d files: intake %.0f ms, with the window shown %.0f ms: the "
            "window costs %.1f %% of the intake\n",
            kFiles, bare.press * 1e3, window.press * 1e3,
            100 * (window.press - bare.press) / bare.press);
        std::printf("group of %d fields selected: %.0f ms without the window, %.0f ms shown\n",
                    kFields, bare.group * 1e3, window.group * 1e3);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvane_a11y_bench: %s\n", error.what());
        return 1;
    }
}
