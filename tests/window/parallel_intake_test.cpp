#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/folderitem.h"
#include "window/window1fixture.h"

using namespace platform;

namespace {

constexpr int kNames = 60;

std::string Serial(int i) {
    std::string digits = std::to_string(i);
    return std::string(3 - digits.size(), '0') + digits;
}

// A folder whose files finish reading in another order than the folder lists them: for each
// derived name fNNN a large ABCD file, listed first, and a small WXYZ file that replaces it when
// it parses; between them, items that cannot be loaded and a link to a good file.
class ParallelIntake : public Window1Test {
protected:
    void SetUp() override {
        Window1Test::SetUp();
        for (int i = 0; i < kNames; ++i) {
            const std::string padding((i % 7) * 20000, 'x');
            WriteFile("ABCDf" + Serial(i) + ".xml", "<root><record><origin>a" + std::to_string(i) +
                                                        "</origin><pad>" + padding +
                                                        "</pad></record></root>");
            if (i % 3 == 0) WriteFile("WXYZf" + Serial(i) + ".xml", Doc("w" + std::to_string(i)));
            if (i % 3 == 1) WriteFile("WXYZf" + Serial(i) + ".xml", "<root><record>");
        }
        WriteFile("MMMMempty.xml", "");
        // Items that cannot be read even by root: a link to nothing and a folder.
        std::filesystem::create_symlink(folder / "nothing", folder / "MMMMdangling.xml");
        std::filesystem::create_directory(folder / "MMMMdir.xml");
        ASSERT_EQ(mkfifo((folder / "MMMMpipe.xml").c_str(), 0644), 0);
        std::filesystem::create_symlink(folder / "ABCDf000.xml", folder / "MMMMlink.xml");
    }

    // What loading the folder's items one by one in its order leaves in Files.
    static std::vector<std::string> SequentialEntries() {
        std::vector<std::string> entries;
        for (int i = 0; i < kNames; ++i) {
            entries.push_back("f" + Serial(i) + "=" + (i % 3 == 0 ? "w" : "a") + std::to_string(i));
        }
        entries.push_back("link=a0");
        return entries;
    }

    // The folder's items in its order, a nil item among them, as a dialog hands them over.
    std::vector<std::shared_ptr<FolderItem>> AllItems() const {
        FolderItem chosen(folder.string());
        std::vector<std::shared_ptr<FolderItem>> items;
        for (int32_t i = 1; i <= chosen.Count(); ++i) items.push_back(chosen.Item(i));
        items.insert(items.begin() + 3, nullptr);
        return items;
    }
};

TEST_F(ParallelIntake, FilesEqualTheSequentialResultEveryTime) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const bool folderPress = round % 2 == 0;
        // Every other round loads onto the documents of the round before.
        if (round % 4 < 2) window->PushButton5_Action(nullptr);
        if (folderPress) {
            dialogs->Choose({folder.string()});
        } else {
            dialogs->Answer(AllItems());
        }
        window->SegmentedControl1_Action(nullptr, folderPress ? 2 : 1);
        ASSERT_EQ(Entries(), SequentialEntries());
        EXPECT_EQ(cmpBox->ListCount(), kNames + 1);
    }
}

}  // namespace
