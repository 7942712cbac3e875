/*
 * Times the program's XML reader on two pairs of files, each pair matched in name count or payload
 * so that the two times can be compared. Each file is written, read three times and deleted before
 * the next is made; writing stays outside the timing.
 */
#include "hostileinput.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/xmlfileread.h"
#include "stopwatch.h"
#include "support/craftednames.h"

namespace bench {

namespace {

constexpr size_t kNames = 131069;  // all in one 2^18-slot table
constexpr int kLongMegabytes = 100;

void WriteNames(const std::filesystem::path& path, const std::vector<std::string>& names) {
    std::ofstream out(path, std::ios::binary);
    out << "<r>";
    for (const auto& name : names) out << "<" << name << ">t</" << name << ">";
    out << "</r>";
}

void WriteLong(const std::filesystem::path& path, const std::string& head,
               const std::string& tail) {
    std::ofstream out(path, std::ios::binary);
    out << "<r>" << head;
    // One block of 1,048,576 bytes is written 100 times, giving 104,857,600 bytes between head and
    // tail without holding them all in memory.
    const std::string block(1 << 20, 'x');
    for (int i = 0; i < kLongMegabytes; ++i) out << block;
    out << tail << "</r>";
}

double BestRead(const std::filesystem::path& path) {
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        Stopwatch watch;
        // The returned temporary is destroyed at the end of this condition, so releasing it falls
        // inside the timed span. A null result throws before the remove below, leaving the file in
        // the folder.
        if (!platform::ReadXmlTree(path.string())) {
            throw std::runtime_error("does not load: " + path.string());
        }
        // The minimum drops runs slowed by other load; 1e9 seconds merely loses to the first real
        // time.
        best = std::min(best, watch.Seconds());
    }
    std::filesystem::remove(path);
    return best;
}

}  // namespace

HostileRatios TimeHostileInput(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    HostileRatios r;
    WriteNames(folder / "crafted.xml", testsupport::NamesCollidingUnderFnv1a(kNames));
    r.craftedNames = BestRead(folder / "crafted.xml");
    WriteNames(folder / "random.xml", testsupport::RandomNames(kNames));
    r.randomNames = BestRead(folder / "random.xml");
    WriteLong(folder / "comment.xml", "<!--", "-->");
    r.longComment = BestRead(folder / "comment.xml");
    WriteLong(folder / "text.xml", "", "");
    r.longText = BestRead(folder / "text.xml");
    return r;
}

}  // namespace bench
