/*
 * Checks the file layer against real files: FolderItem's names, listings and errors,
 * TextInputStream's opening and reading, and ReadXmlTree, which turns a file into a tree or nil.
 * The FilesTest fixture gives each test its own temporary folder; Write puts bytes there directly,
 * and ItemOf and ReadAllOf go through the classes under test. Failures are compared by errno
 * value, either from the IOException raised or from the item's LastErrorCode. The last test runs
 * ReadXmlTree on eight threads over files written beforehand.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/folderitem.h"
#include "platform/files/textinputstream.h"
#include "platform/files/xmlfileread.h"
#include "platform/runtime/exceptions.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed with everything in it.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pattern has to be a modifiable string, because mkdtemp overwrites the six X
        // characters in place with the name it creates.
        std::string pattern = (fs::temp_directory_path() / "quorvane-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const std::string& name) const { return m_dir + "/" + name; }
    std::shared_ptr<FolderItem> ItemOf(const std::string& name) const {
        return std::make_shared<FolderItem>(PathOf(name));
    }
    void Write(const std::string& name, const std::string& content) const {
        // The temporary stream is closed at the end of this statement, so the content is complete
        // in the file when Write returns.
        std::ofstream(PathOf(name), std::ios::binary) << content;
    }
    std::string ReadAllOf(const std::string& name) const {
        return TextInputStream::Open(ItemOf(name))->ReadAll();
    }

    std::string m_dir;
};

TEST(FolderItem, NameIsTheLastComponentAsBytes) {
    struct Case {
        std::string path;
        std::string name;
    };
    // Trailing and doubled slashes do not count as components, and the root, which has no
    // component, is its own name. Bytes that are not UTF-8 come back unchanged.
    const std::vector<Case> cases = {
        {"/a/b/c.xml", "c.xml"}, {"/a/b/", "b"},
        {"c.xml", "c.xml"},      {"/", "/"},
        {"/a//b//", "b"},        {"/tmp/\xFF\xFE.xml", "\xFF\xFE.xml"},
    };
    for (const auto& c : cases) EXPECT_EQ(FolderItem(c.path).Name(), c.name) << c.path;
}

TEST_F(FilesTest, ListsOnceSortedByBytesWithItemsFromOne) {
    // Bytes compare as unsigned: the dot (2E) comes before C (43), C before a (61), and FF last. A
    // signed comparison would put the FF name first, and a shorter name comes before a longer one
    // that starts with it.
    const std::vector<std::string> sorted = {".hidden", "C.xml", "a.xml",       "a.xml~",
                                             "b.xml",   "sub",   "\xFF\xFE.xml"};
    for (const auto& name : {"b.xml", "\xFF\xFE.xml", "a.xml~", "C.xml", ".hidden", "a.xml"}) {
        Write(name, "x");
    }
    fs::create_directory(PathOf("sub"));

    // One FolderItem is used for the whole test, because the listing checked at the end belongs to
    // this object.
    FolderItem folder(m_dir);
    ASSERT_EQ(folder.Count(), static_cast<int32_t>(sorted.size()));
    for (int32_t i = 1; i <= folder.Count(); ++i) {
        auto item = folder.Item(i);
        ASSERT_NE(item, nullptr) << i;
        // Items count from one and the vector from zero, so item 1 is compared with sorted[0].
        EXPECT_EQ(item->Name(), sorted[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(item->NativePath(), PathOf(item->Name()));
        EXPECT_TRUE(item->Exists());
        EXPECT_EQ(item->Directory(), item->Name() == "sub");
    }
    // With seven entries the numbers tried are -1, 0 and 8. Each gives nil rather than an
    // exception.
    for (int32_t outside : {-1, 0, folder.Count() + 1}) {
        EXPECT_EQ(folder.Item(outside), nullptr) << outside;
    }

    // A caller walking Count and Item sees one listing, even when the folder changes.
    Write("0-new.xml", "");
    // The folder now holds eight entries, but the listing taken earlier still counts seven.
    EXPECT_EQ(folder.Count(), static_cast<int32_t>(sorted.size()));
    EXPECT_EQ(folder.Item(1)->Name(), ".hidden");
}

TEST_F(FilesTest, FilesAndMissingFoldersHaveNoItems) {
    Write("file.xml", "x");
    EXPECT_EQ(ItemOf("file.xml")->Count(), 0);
    auto missing = ItemOf("missing");
    EXPECT_EQ(missing->Count(), 0);
    EXPECT_EQ(missing->Item(1), nullptr);
    // Count and Item report a missing folder only as empty and nil; the reason has to be read from
    // LastErrorCode.
    EXPECT_EQ(missing->LastErrorCode(), ENOENT);
    EXPECT_FALSE(missing->Exists());
    // Only file.xml is there, so asking about the missing name did not create it.
    EXPECT_EQ(FolderItem(m_dir).Count(), 1);
}

TEST_F(FilesTest, OpenNilRaisesNilObjectException) {
    EXPECT_THROW(TextInputStream::Open(nullptr), NilObjectException);
}

TEST_F(FilesTest, OpenRefusesWhatIsNotAReadableRegularFile) {
    struct Case {
        std::string name;
        std::function<void(const std::string& path)> make;
        int error;
    };
    // Symbolic links are followed, so a link is judged by its target: one to a folder gives
    // EISDIR, one to nothing gives ENOENT. A pipe exists and can be opened, but is refused with
    // EINVAL because it is not a regular file.
    const std::vector<Case> cases = {
        {"missing.xml", [](const std::string&) {}, ENOENT},
        {"folder.xml", [](const std::string& p) { fs::create_directory(p); }, EISDIR},
        {"link-to-folder.xml",
         [this](const std::string& p) {
             fs::create_directory(PathOf("target"));
             fs::create_symlink(PathOf("target"), p);
         },
         EISDIR},
        {"dangling.xml", [](const std::string& p) { fs::create_symlink("nowhere", p); }, ENOENT},
        {"pipe.xml", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, EINVAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(PathOf(c.name));
        auto item = ItemOf(c.name);
        // Opening a pipe for reading would wait for a writer; if it does, a writer frees it.
        auto opening = std::async(std::launch::async, [&] {
            // A successful open returns 0, which no case expects, so it shows up as a mismatch
            // below.
            try {
                TextInputStream::Open(item);
                return 0;
            } catch (const IOException& e) {
                return e.ErrorNumber();
            }
        });
        // If the open hangs, the get() below would wait for it without end. Opening the other end
        // for writing releases the blocked reader, and O_NONBLOCK keeps this thread from blocking
        // in turn.
        if (opening.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
            ::close(::open(PathOf(c.name).c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "Open blocked";
        }
        EXPECT_EQ(opening.get(), c.error);
        // The same error must be left on the item that was passed in, for callers that look there
        // instead of at the exception.
        EXPECT_EQ(item->LastErrorCode(), c.error);
    }
}

TEST_F(FilesTest, ReadAllGivesTheBytesUnchanged) {
    struct Case {
        std::string name;
        std::string content;
    };
    std::string large(200000, '\0');
    // The bytes repeat every 251 positions, a prime, so a block lost, doubled or moved by a power
    // of two would not line up with the pattern and would show.
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 % 251);
    // The length 14 is given because the zero byte would otherwise end the literal after its first
    // three characters. The line break and the invalid UTF-8 pair C3 28 show that nothing is
    // translated or repaired.
    const std::vector<Case> cases = {
        {"empty.xml", ""},
        {"binary.xml", std::string("<a>\0\xFF\xFE\r\n\xC3\x28</a>", 14)},
        {"large.xml", large},
        {"\xFF\xFE.xml", "<r/>"},  // a name that is not UTF-8 opens like any other
    };
    for (const auto& c : cases) {
        Write(c.name, c.content);
        EXPECT_EQ(ReadAllOf(c.name), c.content) << c.name;
    }
}

TEST_F(FilesTest, ReadAllReadsWhatIsLeftOnce) {
    Write("a.xml", "abc");
    auto stream = TextInputStream::Open(ItemOf("a.xml"));
    EXPECT_EQ(stream->ReadAll(), "abc");
    // At the end of the file the result is empty text, not an exception.
    EXPECT_EQ(stream->ReadAll(), "");
}

TEST_F(FilesTest, ReadErrorRaisesIOException) {
    // A folder opened directly gives EISDIR on read, a read error that needs no permissions.
    TextInputStream stream(::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    try {
        stream.ReadAll();
        FAIL() << "no exception";
    } catch (const IOException& e) {
        EXPECT_EQ(e.ErrorNumber(), EISDIR);
    }
}

// The reader the intake uses: the tree of a file that parses, also across the pieces it is read
// in; nil for what cannot be opened or does not parse.
TEST_F(FilesTest, ReadXmlTreeGivesTheTreeOrNil) {
    struct Case {
        std::string name;
        std::optional<std::string> content;  // none: nothing is written
        std::optional<std::string> value;    // none: nil
    };
    // Three mebibytes, 3145728 characters of text in a single element, so the parser has to join
    // text that arrives in several pieces.
    const std::string longText(3 << 20, 'x');
    const std::vector<Case> cases = {
        {"plain.xml", "<r><s>a</s></r>", "a"},
        {"pieces.xml", "<r>" + longText + "</r>", longText},
        {"cyrillic.xml", "<?xml version='1.0' encoding='windows-1251'?><r>\xCF</r>", "\u041F"},
        {"empty.xml", "", std::nullopt},
        {"broken.xml", "<r><s>a</s>", std::nullopt},
        {"missing.xml", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content) Write(c.name, *c.content);
        auto tree = ReadXmlTree(PathOf(c.name));
        // Fatal, because the value is read only when a tree was both expected and returned.
        ASSERT_EQ(tree != nullptr, c.value.has_value());
        if (tree) {
            EXPECT_EQ(tree->StringValue(0), *c.value);
        }
    }
    // A folder is another path that cannot be read as a file, and gives nil like a missing one.
    EXPECT_EQ(ReadXmlTree(m_dir), nullptr);
}

// Several readers at once share the hash key and the encoding maps, each made once: byte A1
// decodes as each file's encoding says.
TEST_F(FilesTest, ReadXmlTreeOnSeveralThreadsAtOnce) {
    const std::vector<std::pair<std::string, std::string>> encodings = {{"windows-1251", "\u040E"},
                                                                        {"KOI8-R", "\u2551"},
                                                                        {"ISO-8859-2", "\u0104"},
                                                                        {"macintosh", "\u00B0"}};
    // The files are complete before a thread starts, so the threads only read them. Element names
    // differ per file, n0 to n3.
    for (size_t i = 0; i < encodings.size(); ++i) {
        Write("f" + std::to_string(i) + ".xml",
              "<?xml version='1.0' encoding='" + encodings[i].first + "'?><r><n" +
                  std::to_string(i) + ">\xA1</n" + std::to_string(i) + "></r>");
    }
    std::vector<std::thread> threads;
    // Sized before the threads start and not resized after. Each thread appends only to its own
    // inner vector, so no lock is needed.
    std::vector<std::vector<std::string>> values(8);
    for (size_t t = 0; t < values.size(); ++t) {
        // The thread number is captured by value because the loop variable moves on; the rest is
        // captured by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                for (size_t i = 0; i < encodings.size(); ++i) {
                    auto tree = ReadXmlTree(PathOf("f" + std::to_string(i) + ".xml"));
                    // A nil tree is recorded as a word that matches no expected value, which
                    // leaves the checking to the main thread after the join.
                    values[t].push_back(tree ? tree->StringValue(0) : "nil");
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& perThread : values) {
        for (size_t k = 0; k < perThread.size(); ++k) {
            // Each thread stored 20 rounds of four values in file order, so k modulo 4 names the
            // file: value 6 belongs to file 2, ISO-8859-2.
            EXPECT_EQ(perThread[k], encodings[k % encodings.size()].second);
        }
    }
}

}  // namespace
