/*
 * Generates the XML corpora and writes them to disk. Each record is built in memory from its own
 * seed, wrapped in one export root and written in a single call, either one record to a file or
 * many in one file. Because the seed is the record's serial number, a smaller corpus holds the
 * same records as the start of a larger one. The byte counts returned come from the text built,
 * not from the file system.
 */
#include "corpus.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace bench {

namespace {

// A small deterministic generator, so that every run writes the same corpus.
class Values {
public:
    // The + 1 gives seed 0 the state 1; a state of 0 would stay 0 through every shift and xor in
    // Next.
    explicit Values(uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}

    // Advances the state by xorshift and returns its bits 16 to 47.
    uint32_t Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<uint32_t>(m_state >> 16);
    }

    // A value as records hold them: a number, a date, an amount, a word or two.
    std::string Value() {
        static constexpr std::array<const char*, 12> words = {
            "Harbour", "North", "Ledger", "Amber & Co", "Quay",  "Lindenweg",
            "Delta",   "Open",  "Closed", "Pending",    "Ridge", "Müller"};
        char text[48];
        switch (Next() % 5) {
            case 0:
                std::snprintf(text, sizeof text, "%u", Next() % 1000000);
                break;
            case 1:
                // Years run from 2000 to 2029, and days stop at 28 so that the date exists in
                // every month.
                std::snprintf(text, sizeof text, "20%02u-%02u-%02u", Next() % 30, 1 + Next() % 12,
                              1 + Next() % 28);
                break;
            case 2:
                std::snprintf(text, sizeof text, "%u.%02u", Next() % 100000, Next() % 100);
                break;
            case 3:
                std::snprintf(text, sizeof text, "%s", words[Next() % words.size()]);
                break;
            default:
                std::snprintf(text, sizeof text, "%s %s", words[Next() % words.size()],
                              words[Next() % words.size()]);
                break;
        }
        return Escaped(text);
    }

private:
    // Only the ampersand needs escaping, since no word or number format above yields an angle
    // bracket: "Amber & Co" becomes "Amber &amp; Co".
    static std::string Escaped(const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == '&') {
                out += "&amp;";
            } else {
                out += c;
            }
        }
        return out;
    }

    uint64_t m_state;
};

// One record element, indented as exported files usually are.
void AppendRecord(std::string& out, uint64_t seed) {
    Values values(seed);
    char name[16];
    out += "<record>\n";
    for (int32_t i = 0; i < kSectionCount; ++i) {
        // With kGroupSection at 89 the remainder is 5, so positions 5, 11 and so on to 179 are
        // groups; position 89 itself becomes G14.
        if (i % 6 == kGroupSection % 6) {
            std::snprintf(name, sizeof name, "G%02d", i / 6);
            out += "  <";
            out += name;
            out += ">\n";
            for (int32_t j = 0; j < kGroupFields; ++j) {
                const std::string field = "V" + std::to_string(j);
                out += "    <" + field + ">" + values.Value() + "</" + field + ">\n";
            }
            out += "  </";
            out += name;
            out += ">\n";
        } else {
            // Simple sections are numbered by position, so the numbers skip the groups: S004 is
            // followed by S006.
            std::snprintf(name, sizeof name, "S%03d", i);
            out += "  <";
            out += name;
            out += ">" + values.Value() + "</";
            out += name;
            out += ">\n";
        }
    }
    out += "</record>\n";
}

constexpr const char* kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<export>\n";
constexpr const char* kTail = "</export>\n";

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing here brings out errors still held back by the buffer; a failed open also ends up
    // here, as the stream stays in its failed state.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::string FileName(int32_t serial) {
    char name[40];
    // Serial 42 gives QRVNrecord000042.xml; the zero padding keeps names of up to six digits in
    // serial order when sorted.
    std::snprintf(name, sizeof name, "%srecord%06d.xml", kTypeTag, serial);
    return name;
}

}  // namespace

Corpus WriteRecordFiles(const std::string& label, const std::filesystem::path& folder,
                        int32_t count) {
    std::filesystem::create_directories(folder);
    Corpus corpus{label, folder, count, 0};
    std::string text;
    for (int32_t serial = 0; serial < count; ++serial) {
        text = kHead;
        AppendRecord(text, static_cast<uint64_t>(serial));
        text += kTail;
        WriteFile(folder / FileName(serial), text);
        corpus.bytes += text.size();
    }
    return corpus;
}

Corpus WriteLargeFile(const std::string& label, const std::filesystem::path& folder,
                      uint64_t bytes) {
    std::filesystem::create_directories(folder);
    std::string text = kHead;
    // The size is tested before each record, so the text passes the target by less than one
    // record, plus the closing tag.
    for (uint64_t seed = 0; text.size() < bytes; ++seed) AppendRecord(text, seed);
    text += kTail;
    WriteFile(folder / FileName(0), text);
    return Corpus{label, folder, 1, text.size()};
}

}  // namespace bench
