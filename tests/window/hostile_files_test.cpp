/*
 * Loads folders that hold malformed, huge or unusual items through the window's folder press and
 * checks that the window keeps working. Each case has a function that makes the item, the keys it
 * should add and, where it loads, a check on the document. The test makes the item between two
 * good files, answers the dialog with the folder, presses, and compares the keys in order. Keys
 * come from file names without a four-character upper-case tag and the .xml ending, so
 * HOSTdeep.xml becomes "deep". An empty key list means that the item must be passed over.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/files/folderitem.h"
#include "platform/xml/xmldocument.h"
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

// One hostile item in a chosen folder: how to make it and what loading it must leave.
struct HostileCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    // Makes the item in the folder and returns the folder's item as the dialog hands it over.
    std::function<std::shared_ptr<FolderItem>(const fs::path& folder)> make;
    // The keys that the press adds, in folder order, beside "before" and "zzzz_after".
    std::vector<std::string> loaded;
    // What the hostile document, when loaded, must hold.
    std::function<void(const XmlDocument&)> check;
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

// Building the list writes no files; each make function runs later, inside its own test.
std::vector<HostileCase> Cases() {
    return {
        {"BillionLaughs",
         [](const fs::path& folder) {
             // Each entity refers ten times to the one before, so l12 would expand to 10^12 copies
             // of "lol" from a file of under a kilobyte.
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
             // One entity of 100000 characters used 100000 times would give 10^10 characters from
             // about 600 KB. Nothing is nested, so a limit on entity depth alone would not stop
             // it.
             std::string xml =
                 "<!DOCTYPE r [<!ENTITY big \"" + std::string(100000, 'x') + "\">]><r><s>";
             for (int i = 0; i < 100000; ++i) xml += "&big;";
             Write(folder / "HOSTquadratic.xml", xml + "</s></r>");
             return Chosen(folder);
         },
         {}},
        {"ExternalEntityIsNeverRead",
         [](const fs::path& folder) {
             // The secret lies beside the picked folder, not in it, so only the entity reference
             // could bring its text into a document.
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
             // Entity s is declared only in this outside file. The document must still load,
             // without the entity's text.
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
             // Walks down in a loop, as recursion a million levels deep could exhaust the stack.
             // The count starts at 1 for the root and ends at the innermost element, which has no
             // child.
             XmlNode node = document.DocumentElement();
             int depth = 1;
             while (node.ChildCount() == 1) node = node.FirstChild(), ++depth;
             EXPECT_EQ(depth, 1000000);
         }},
        {"HundredMegabytesOfOneText",
         [](const fs::path& folder) {
             // Written in blocks of 1 MiB to avoid building the whole text in memory. The stream
             // closes when this function returns, which is before the press reads the file.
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
             // The text must arrive whole in one node of 104857600 bytes; a split or shortened
             // text would make the first child smaller.
             EXPECT_EQ(text.Value().size(), size_t{100} << 20);
         }},
        {"RandomBytes",
         [](const fs::path& folder) {
             // The fixed seed gives the same 65536 bytes in every run, so a failure can be
             // repeated.
             std::mt19937 random(20240611);
             std::string bytes(64 * 1024, '\0');
             for (char& c : bytes) c = static_cast<char>(random());
             Write(folder / "HOSTrandom.xml", bytes);
             return Chosen(folder);
         },
         {}},
        {"TruncatedInsideACharacter",
         [](const fs::path& folder) {
             // C3 opens a two-byte UTF-8 sequence whose second byte never comes, and both elements
             // stay open.
             Write(folder / "HOSTtruncated.xml", "<r><s>caf\xC3");
             return Chosen(folder);
         },
         {}},
        {"Utf16WithByteOrderMark",
         [](const fs::path& folder) {
             // FF FE marks little-endian order, which must match the false passed to Utf16. The
             // value is read back as UTF-8, where E9 becomes C3 A9.
             Write(folder / "HOSTbom.xml", "\xFF\xFE" + Utf16("<r><s>caf\xE9</s></r>", false));
             return Chosen(folder);
         },
         {"bom"},
         [](const XmlDocument& document) {
             EXPECT_EQ(document.DocumentElement().Value(), "caf\xC3\xA9");
         }},
        {"Utf16WithoutByteOrderMark",
         [](const fs::path& folder) {
             // The declaration names UTF-16 but not the byte order, so the parser has to infer
             // big-endian from the first bytes, 00 3C 00 3F.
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
             // FF, FE and a C3 without its second byte are not valid UTF-8. The key must keep them
             // unchanged once the tag and the ending are dropped.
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
             // The folder has been listed by now, so the press can meet an item whose file no
             // longer exists.
             fs::remove(folder / "HOSTgone.xml");
             return chosen;
         },
         {}},
        {"NamedPipe",
         [](const fs::path& folder) {
             // Opening a named pipe for reading normally blocks until a writer appears, and none
             // does here, so a press that opened it would hang.
             EXPECT_EQ(mkfifo((folder / "HOSTpipe.xml").c_str(), 0644), 0);
             return Chosen(folder);
         },
         {}},
        {"FolderNamedLikeAFile",
         [](const fs::path& folder) {
             // The name ends like a document's, but neither the folder nor the good file inside it
             // may add a key.
             fs::create_directory(folder / "x.xml");
             Write(folder / "x.xml" / "inner.xml", "<r><s>inner</s></r>");
             return Chosen(folder);
         },
         {}},
    };
}

class HostileFiles : public Window1Test, public ::testing::WithParamInterface<HostileCase> {};

// Each hostile item sits in a chosen folder between two good files, after two documents loaded
// by an earlier press; the press passes it over or loads it, and everything else stays.
TEST_P(HostileFiles, FolderPressKeepsTheDocumentsAndGoesOn) {
    const HostileCase& hostile = GetParam();
    LoadFiles({WriteFile("ABCDone.xml", Doc("one")), WriteFile("ABCDtwo.xml", Doc("two"))});
    // Kept to compare pointers after the press: the earlier documents must be the same objects,
    // not reloaded copies.
    auto one = Document("one");
    auto two = Document("two");

    // A folder of its own keeps the press away from the two files loaded above and from the
    // secrets that some cases write beside it.
    const fs::path picked = folder / "picked";
    fs::create_directory(picked);
    // A, H, x and z ascend in byte order, so the HOST items and x.xml fall between these two
    // files. The tag AAAA is dropped from the key, while the lower-case zzzz is no tag and stays.
    Write(picked / "AAAAbefore.xml", Doc("before"));
    Write(picked / "zzzz_after.xml", Doc("after"));
    // The hostile item is made after both good files exist; the case that counts the listing
    // relies on finding three items.
    dialogs->Answer({hostile.make(picked)});
    window->SegmentedControl1_Action(nullptr, 2);

    // Folder order is byte order: the good file, the hostile item, the other good file.
    std::vector<std::string> expected{"one", "two", "before"};
    // Keys keep the order of loading, so whatever the hostile item adds belongs between the two
    // good files.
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
    // A later press must still load a file and add its key at the end of the set.
    LoadFiles({WriteFile("ABCDthree.xml", Doc("three"))});
    EXPECT_EQ(Keys().back(), "three");
}

INSTANTIATE_TEST_SUITE_P(, HostileFiles, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
