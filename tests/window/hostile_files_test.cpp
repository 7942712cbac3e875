#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/folderitem.h"
#include "platform/xml/xmldocument.h"
#include "support/craftednames.h"
#include "window/window1fixture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// UTF-16 code units of an ASCII or Latin-1 text, little-endian or big-endian.
std::string Utf16(const std::string& latin1, bool bigEndian) {
    std::string out;
    for (unsigned char c : latin1) {
        // Latin-1 codes equal the first 256 Unicode code points, so a zero byte completes each
        // unit: E9 becomes E9 00 little-endian and 00 E9 big-endian. The braces build a
        // two-character string that keeps the zero byte.
        out += bigEndian ? std::string{'\0', static_cast<char>(c)}
                         : std::string{static_cast<char>(c), '\0'};
    }
    return out;
}

// The temporary stream closes at the end of the statement, so the content is on disk when the
// function returns. Binary mode keeps the bytes as given.
void Write(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// A file of head, then megabytes MiB of the byte fill, then tail: a large file made at test time.
void WriteLarge(const fs::path& path, const std::string& head, char fill, int megabytes,
                const std::string& tail) {
    std::ofstream out(path, std::ios::binary);
    out << head;
    const std::string block(1 << 20, fill);
    for (int i = 0; i < megabytes; ++i) out << block;
    out << tail;
}

// A file of content, made `size` bytes long by a hole: sparse, nearly nothing on disk.
void WriteSparse(const fs::path& path, const std::string& content, off_t size) {
    Write(path, content);
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
}

// ThreadSanitizer keeps shadow memory beside every byte the program touches.
#if defined(__SANITIZE_THREAD__)
constexpr double kSanitizerMemoryFactor = 4;
#else
constexpr double kSanitizerMemoryFactor = 1;
#endif

// What a press cost: its time, and how far the resident set grew above where it stood when
// the press began (sampled every millisecond from /proc/self/statm). The address space is not
// counted: each worker thread the press starts reserves room for its stack and its heap that it
// never touches.
class CostWatch {
public:
    CostWatch() {
        m_thread = std::thread([this] {
            const Sample base = Read();
            m_sampling = true;
            while (!m_stop) {
                Sample now = Read();
                m_growth = std::max(m_growth.load(), now.resident - base.resident);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        // The sampler's own stack and heap count in its base, not in the growth.
        while (!m_sampling) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_start = std::chrono::steady_clock::now();
    }
    ~CostWatch() { Stop(); }

    void Stop() {
        if (m_stop.exchange(true)) return;
        m_seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        m_thread.join();
    }
    double Seconds() const { return m_seconds; }
    double GrowthMegabytes() const { return static_cast<double>(m_growth.load()) / (1 << 20); }

private:
    struct Sample {
        int64_t resident = 0;
    };
    static Sample Read() {
        int64_t size = 0;
        int64_t resident = 0;
        std::ifstream("/proc/self/statm") >> size >> resident;
        return {resident * ::sysconf(_SC_PAGESIZE)};
    }

    std::chrono::steady_clock::time_point m_start;
    std::atomic<bool> m_sampling{false};
    std::atomic<bool> m_stop{false};
    std::atomic<int64_t> m_growth{0};
    double m_seconds = 0;
    std::thread m_thread;
};

// Makes the file a gigabyte longer (a hole), up to 4 GiB, each time it is opened or read: a
// file that grows while the press reads it. Stops when released.
std::shared_ptr<void> GrowWhileRead(const fs::path& file) {
    struct Grower {
        fs::path file;
        uintmax_t start = fs::file_size(file);
        int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        std::atomic<bool> stop{false};
        std::thread thread;
        ~Grower() {
            stop = true;
            thread.join();
            ::close(watch);
            EXPECT_GT(fs::file_size(file), start);  // it did grow while it was read
        }
    };
    auto grower = std::make_shared<Grower>(file);
    EXPECT_GE(::inotify_add_watch(grower->watch, file.c_str(), IN_OPEN | IN_ACCESS), 0);
    grower->thread = std::thread([g = grower.get(), file] {
        auto size = static_cast<off_t>(g->start);
        pollfd wait{g->watch, POLLIN, 0};
        while (!g->stop && size < (off_t{4} << 30)) {
            if (::poll(&wait, 1, 5) <= 0) continue;
            char events[4096];
            while (::read(g->watch, events, sizeof events) > 0) {
            }
            size += off_t{1} << 30;
            EXPECT_EQ(::truncate(file.c_str(), size), 0);
        }
    });
    return grower;
}

// One hostile item in a chosen folder: how to make it and what loading it must leave.
struct HostileCase {
    std::string name;
    // Makes the item in the folder and returns the folder's item as the dialog hands it over.
    std::function<std::shared_ptr<FolderItem>(const fs::path& folder)> make;
    // The keys that the press adds, in folder order, beside "before" and "zzzz_after".
    std::vector<std::string> loaded;
    // What the hostile document, when loaded, must hold.
    std::function<void(const XmlDocument&)> check;
    // What runs while the press does, stopped when released.
    std::function<std::shared_ptr<void>(const fs::path& folder)> meanwhile;
    // Bounds that only a runaway crosses: the press's time, and the growth of memory.
    double seconds = 10;
    double megabytes = 500;
};

// The folder as the dialog hands it over, listed only when the press walks it.
std::shared_ptr<FolderItem> Chosen(const fs::path& folder) {
    return std::make_shared<FolderItem>(folder.string());
}

std::string Deep(size_t depth) {
    std::string xml;
    // Each level takes three bytes to open and four to close, so a depth of 1000000 gives 7000000
    // bytes.
    xml.reserve(depth * 7);
    for (size_t i = 0; i < depth; ++i) xml += "<a>";
    for (size_t i = 0; i < depth; ++i) xml += "</a>";
    return xml;
}

const std::string kSecret = "the secret that must stay on disk";

// Internal entities, each referring to the one before: e0 is "x", e<levels - 1> the last.
std::string EntityChain(int levels) {
    std::string dtd = "<!DOCTYPE r [<!ENTITY e0 \"x\">";
    for (int i = 1; i < levels; ++i) {
        dtd += "<!ENTITY e" + std::to_string(i) + " \"&e" + std::to_string(i - 1) + ";\">";
    }
    return dtd + "]>";
}

std::string Repeated(const std::string& piece, size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// The root's string value of a loaded document, its first section's text.
std::function<void(const XmlDocument&)> ValueIs(const std::string& value) {
    return [value](const XmlDocument& document) {
        EXPECT_EQ(document.DocumentElement().Value(), value);
    };
}

// A document whose value is name, then a long stretch of one byte between head and tail: a
// comment, an attribute value or an instruction of 100 MiB.
std::function<std::shared_ptr<FolderItem>(const fs::path&)> LongToken(const std::string& name,
                                                                      const std::string& head,
                                                                      char fill,
                                                                      const std::string& tail) {
    return [=](const fs::path& folder) {
        WriteLarge(folder / ("HOST" + name + ".xml"), "<r><s>" + name + "</s>" + head, fill, 100,
                   tail + "</r>");
        return Chosen(folder);
    };
}

// Makes one file of content in the folder.
std::function<std::shared_ptr<FolderItem>(const fs::path&)> OneFile(const std::string& name,
                                                                    const std::string& content) {
    return [=](const fs::path& folder) {
        Write(folder / name, content);
        return Chosen(folder);
    };
}

// Makes one file of content, made size bytes long by a hole.
std::function<std::shared_ptr<FolderItem>(const fs::path&)> OneSparseFile(
    const std::string& name, const std::string& content, off_t size) {
    return [=](const fs::path& folder) {
        WriteSparse(folder / name, content, size);
        return Chosen(folder);
    };
}

// File names whose derived names all share one std::hash value.
const std::vector<std::string>& CollidingKeys() {
    static const std::vector<std::string> keys = testsupport::KeysCollidingUnderStdHash(32768);
    return keys;
}

std::vector<HostileCase> Cases() {
    return {
        {"BillionLaughs",
         [](const fs::path& folder) {
             std::string dtd = "<!DOCTYPE r [<!ENTITY l0 \"lol\">";
             for (int i = 1; i <= 12; ++i) {
                 dtd += "<!ENTITY l" + std::to_string(i) + " \"";
                 for (int j = 0; j < 10; ++j) dtd += "&l" + std::to_string(i - 1) + ";";
                 dtd += "\">";
             }
             Write(folder / "HOSTlaughs.xml", dtd + "]><r><s>&l12;</s></r>");
             return Chosen(folder);
         },
         {}},
        {"QuadraticBlowUp",
         [](const fs::path& folder) {
             std::string xml =
                 "<!DOCTYPE r [<!ENTITY big \"" + std::string(100000, 'x') + "\">]><r><s>";
             for (int i = 0; i < 100000; ++i) xml += "&big;";
             Write(folder / "HOSTquadratic.xml", xml + "</s></r>");
             return Chosen(folder);
         },
         {}},
        {"ExternalEntityIsNeverRead",
         [](const fs::path& folder) {
             const fs::path secret = folder.parent_path() / "secret.txt";
             Write(secret, kSecret);
             Write(folder / "HOSTexternal.xml", "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" +
                                                    secret.string() + "\">]>" +
                                                    "<r><s>&x;</s></r>");
             return Chosen(folder);
         },
         {"external"},
         [](const XmlDocument& document) {
             EXPECT_EQ(document.DocumentElement().Value().find(kSecret), std::string::npos);
         }},
        {"ExternalDtdIsNeverRead",
         [](const fs::path& folder) {
             const fs::path dtd = folder.parent_path() / "secret.dtd";
             Write(dtd, "<!ENTITY s \"" + kSecret + "\">");
             Write(folder / "HOSTdtd.xml",
                   "<!DOCTYPE r SYSTEM \"file://" + dtd.string() + "\"><r><s>&s;</s></r>");
             return Chosen(folder);
         },
         {"dtd"},
         [](const XmlDocument& document) {
             EXPECT_EQ(document.DocumentElement().Value().find(kSecret), std::string::npos);
         }},
        {"MillionDeep",
         [](const fs::path& folder) {
             Write(folder / "HOSTdeep.xml", Deep(1000000));
             return Chosen(folder);
         },
         {"deep"},
         [](const XmlDocument& document) {
             XmlNode node = document.DocumentElement();
             int depth = 1;
             while (node.ChildCount() == 1) node = node.FirstChild(), ++depth;
             EXPECT_EQ(depth, 1000000);
         }},
        {"HundredMegabytesOfOneText",
         [](const fs::path& folder) {
             std::ofstream out(folder / "HOSThuge.xml", std::ios::binary);
             out << "<r>";
             const std::string block(1 << 20, 'x');
             for (int i = 0; i < 100; ++i) out << block;
             out << "</r>";
             return Chosen(folder);
         },
         {"huge"},
         [](const XmlDocument& document) {
             XmlNode text = document.DocumentElement().FirstChild();
             EXPECT_EQ(text.Type(), 3);
             EXPECT_EQ(text.Value().size(), size_t{100} << 20);
         }},
        {"RandomBytes",
         [](const fs::path& folder) {
             std::mt19937 random(20240611);
             std::string bytes(64 * 1024, '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             Write(folder / "HOSTrandom.xml", bytes);
             return Chosen(folder);
         },
         {}},
        {"TruncatedInsideACharacter",
         [](const fs::path& folder) {
             Write(folder / "HOSTtruncated.xml", "<r><s>caf\xC3");
             return Chosen(folder);
         },
         {}},
        {"Utf16WithByteOrderMark",
         [](const fs::path& folder) {
             Write(folder / "HOSTbom.xml", "\xFF\xFE" + Utf16("<r><s>caf\xE9</s></r>", false));
             return Chosen(folder);
         },
         {"bom"},
         [](const XmlDocument& document) {
             EXPECT_EQ(document.DocumentElement().Value(), "caf\xC3\xA9");
         }},
        {"Utf16WithoutByteOrderMark",
         [](const fs::path& folder) {
             Write(folder / "HOSTnobom.xml",
                   Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><r><s>caf\xE9</s></r>", true));
             return Chosen(folder);
         },
         {"nobom"},
         [](const XmlDocument& document) {
             EXPECT_EQ(document.DocumentElement().Value(), "caf\xC3\xA9");
         }},
        {"NameNotValidUtf8",
         [](const fs::path& folder) {
             Write(folder / "HOST\xFF\xFEname\xC3.xml", "<r><s>odd</s></r>");
             return Chosen(folder);
         },
         {"\xFF\xFEname\xC3"},
         [](const XmlDocument& document) { EXPECT_EQ(document.DocumentElement().Value(), "odd"); }},
        {"FileGoneAfterTheListing",
         [](const fs::path& folder) {
             Write(folder / "HOSTgone.xml", "<r><s>gone</s></r>");
             auto chosen = Chosen(folder);
             EXPECT_EQ(chosen->Count(), 3);  // listed now, as the dialog's folder may be
             fs::remove(folder / "HOSTgone.xml");
             return chosen;
         },
         {}},
        {"NamedPipe",
         [](const fs::path& folder) {
             EXPECT_EQ(mkfifo((folder / "HOSTpipe.xml").c_str(), 0644), 0);
             return Chosen(folder);
         },
         {}},
        {"FolderNamedLikeAFile",
         [](const fs::path& folder) {
             fs::create_directory(folder / "x.xml");
             Write(folder / "x.xml" / "inner.xml", "<r><s>inner</s></r>");
             return Chosen(folder);
         },
         {}},
        // expat recursed once per level of these, and overflowed its stack.
        {"EntityChainInContent",
         OneFile("HOSTchain.xml", EntityChain(30000) + "<r><s>&e29999;</s></r>"),
         {"chain"},
         ValueIs("x")},
        {"EntityChainInAttribute",
         OneFile("HOSTattributechain.xml",
                 EntityChain(100000) + "<r a=\"&e99999;\"><s>attribute chain</s></r>"),
         {"attributechain"},
         ValueIs("attribute chain")},
        {"ElementNamesCraftedToCollide",
         [](const fs::path& folder) {
             std::string xml = "<r><s>crafted</s><names>";
             for (const auto& name : testsupport::NamesCollidingUnderFnv1a(131069)) {
                 xml += "<" + name + "/>";
             }
             Write(folder / "HOSTnames.xml", xml + "</names></r>");
             return Chosen(folder);
         },
         {"names"},
         [](const XmlDocument& document) {
             EXPECT_EQ(document.DocumentElement().Value(), "crafted");
             EXPECT_EQ(document.DocumentElement().Child(1).ChildCount(), 131069);
         }},
        {"FileNamesCraftedToCollide",
         [](const fs::path& folder) {
             for (const auto& key : CollidingKeys())
                 Write(folder / ("HASH" + key + ".xml"), "<r/>");
             return Chosen(folder);
         },
         CollidingKeys()},
        // Each four-byte reference stays within expat's expansion limit but makes 90 elements.
        {"EntitiesExpandingIntoElements",
         OneFile("HOSTamplified.xml", "<!DOCTYPE r [<!ENTITY a \"" + Repeated("<a/>", 90) +
                                          "\">]><r><s>x</s>" + Repeated("&a; ", 225000) + "</r>"),
         {}},
        {"HundredMegabyteComment",
         LongToken("comment", "<!--", 'x', "-->"),
         {"comment"},
         ValueIs("comment"),
         nullptr,
         5,
         1000},
        {"HundredMegabyteAttributeValue",
         LongToken("attribute", "<t a=\"", 'x', "\"/>"),
         {"attribute"},
         ValueIs("attribute"),
         nullptr,
         5,
         1000},
        {"HundredMegabyteInstruction",
         LongToken("instruction", "<?pi ", 'x', "?>"),
         {"instruction"},
         ValueIs("instruction"),
         nullptr,
         5,
         1000},
        // As many '<' as bytes: nothing may be reserved by a count of them.
        {"HundredMegabyteCommentOfMarkup",
         LongToken("markup", "<!--", '<', "-->"),
         {"markup"},
         ValueIs("markup"),
         nullptr,
         5,
         1000},
        {"FileGrowingWhileRead",
         [](const fs::path& folder) {
             WriteLarge(folder / "HOSTgrowing.xml", "<r><s>growing</s>", ' ', 64, "</r>");
             return Chosen(folder);
         },
         {"growing"},
         ValueIs("growing"),
         [](const fs::path& folder) { return GrowWhileRead(folder / "HOSTgrowing.xml"); }},
        {"SparseFourGigabytes",
         OneSparseFile("HOSTsparse.xml", "<r><s>sparse</s></r>", off_t{4} << 30),
         {}},
        {"SparseFortyGigabytes",
         OneSparseFile("HOSTsparse.xml", "<r><s>sparse</s></r>", off_t{40} << 30),
         {}},
        {"ByteOrderMarkContradictsDeclaration",
         OneFile("HOSTconflict.xml",
                 "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                 "<r><s>caf\xC3\xA9 \xE2\x82\xAC</s></r>"),
         {}},
        {"FeedInWindows1251",
         OneFile("HOSTfeed.xml",
                 "<?xml version=\"1.0\" encoding=\"windows-1251\"?>"
                 "<rss><channel><title>\xCD\xEE\xE2\xEE\xF1\xF2\xE8</title></channel></rss>"),
         {"feed"},
         ValueIs("\u041D\u043E\u0432\u043E\u0441\u0442\u0438")},
    };
}

class HostileFiles : public Window1Test, public ::testing::WithParamInterface<HostileCase> {};

// Each hostile item sits in a chosen folder between two good files, after two documents loaded
// by an earlier press; the press passes it over or loads it within its bounds, and everything
// else stays.
TEST_P(HostileFiles, FolderPressKeepsTheDocumentsAndGoesOn) {
    const HostileCase& hostile = GetParam();
    LoadFiles({WriteFile("ABCDone.xml", Doc("one")), WriteFile("ABCDtwo.xml", Doc("two"))});
    auto one = Document("one");
    auto two = Document("two");

    const fs::path picked = folder / "picked";
    fs::create_directory(picked);
    Write(picked / "AAAAbefore.xml", Doc("before"));
    Write(picked / "zzzz_after.xml", Doc("after"));
    dialogs->Answer({hostile.make(picked)});
    std::shared_ptr<void> meanwhile = hostile.meanwhile ? hostile.meanwhile(picked) : nullptr;
    CostWatch cost;
    window->SegmentedControl1_Action(nullptr, 2);
    cost.Stop();
    meanwhile.reset();
    EXPECT_LT(cost.Seconds(), hostile.seconds);
    EXPECT_LT(cost.GrowthMegabytes(), hostile.megabytes * kSanitizerMemoryFactor);

    // Folder order is byte order: the good file, the hostile item, the other good file.
    std::vector<std::string> expected{"one", "two", "before"};
    expected.insert(expected.end(), hostile.loaded.begin(), hostile.loaded.end());
    expected.push_back("zzzz_after");
    EXPECT_EQ(Keys(), expected);
    EXPECT_EQ(Document("one"), one);
    EXPECT_EQ(Document("two"), two);
    for (const std::string& key : hostile.loaded) {
        ASSERT_NE(Document(key), nullptr);
        if (hostile.check) hostile.check(*Document(key));
    }

    // The program goes on: a section is shown for every document, hostile ones included.
    sectionBox->SetListIndex(0);
    window->ChangeComparison();
    EXPECT_EQ(cmpBox->ListCount(), window->Files->Count());
    EXPECT_EQ(cmpBox->Cell(0, 1), "one");
    LoadFiles({WriteFile("ABCDthree.xml", Doc("three"))});
    EXPECT_EQ(Keys().back(), "three");
}

INSTANTIATE_TEST_SUITE_P(, HostileFiles, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
