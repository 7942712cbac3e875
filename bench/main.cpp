// Measures the program's intake and rebuilds on corpora of growing size against reading and
// parsing the same files with bare expat, and prints one line per figure and a summary; with
// --folder, the same figures for any folder.

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "baseline.h"
#include "corpus.h"
#include "hostileinput.h"
#include "listpaint.h"
#include "memory.h"
#include "platform/files/workerpool.h"
#include "support/pluginentries.h"
#include "windowphases.h"

using namespace bench;

namespace {

constexpr double kMB = 1e6;

// A temporary folder, removed with everything in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        m_path = pattern;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// What the turns on one corpus measured, as plain numbers that a child process can hand over.
struct Measurement {
    Baseline baseline;   // the best turn's
    PhaseTimes phases;   // the best of each phase
    uint64_t start = 0;  // resident when the peak was reset
    uint64_t peak = 0;
    bool painted = false;
    double paint = 0;
    int32_t threads = 0;  // the worker threads the intake reads and parses on
};

struct Figures {
    Corpus corpus;
    int32_t section = 0;
    Measurement m;

    double Ratio() const { return m.phases.intake / m.baseline.seconds; }
    double PerFile() const { return m.phases.intake / corpus.files; }
    uint64_t PeakLimit() const { return 3 * corpus.bytes + static_cast<uint64_t>(60 * kMB); }
};

// Baseline and window phases take turns, so that both see the same load on the machine; each
// time is the best of the turns. The peak is that of the first turn, which starts from a
// trimmed heap; later ones would count what the earlier left in the heap. With `documents`
// given, the corpus is one of our own and every file of it must parse and load.
Measurement Measure(const Corpus& corpus, const std::string& prefix, int32_t section, int repeats,
                    bool withPaint, std::optional<int32_t> documents) {
    Measurement m;
    // The worker pool sets how the heap keeps freed memory when it starts; every turn of the
    // baseline runs under the same setting as the intake.
    m.threads = platform::WorkerThreadCount();
    TimeBaseline(corpus.folder, prefix);  // once to have the files in the page cache
    for (int i = 0; i < repeats; ++i) {
        Baseline baseline = TimeBaseline(corpus.folder, prefix);
        if (documents && baseline.parsed != *documents) {
            throw std::runtime_error(corpus.label + ": not every file parses");
        }
        if (i == 0) {
            ResetPeakResident();
            m.start = CurrentResident();
        }
        BenchWindow bench = MakeBenchWindow();
        PhaseTimes times = RunPhases(bench, corpus.folder, prefix, section, documents);
        if (i == 0) {
            m.peak = PeakResident();
            m.baseline = baseline;
            m.phases = times;
        }
        if (baseline.seconds < m.baseline.seconds) m.baseline = baseline;
        m.phases.intake = std::min(m.phases.intake, times.intake);
        m.phases.make = std::min(m.phases.make, times.make);
        m.phases.change = std::min(m.phases.change, times.change);
        if (withPaint && i == repeats - 1) {
            if (auto paint = TimeListPaint(bench)) {
                m.painted = true;
                m.paint = *paint;
            }
        }
    }
    return m;
}

// Measure in a child process of its own: the heap that one corpus leaves behind (the worker
// threads' arenas keep freed memory resident) then never counts against the next corpus's peak.
Measurement MeasureApart(const Corpus& corpus, int repeats, bool withPaint) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    std::fflush(stdout);
    pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot start a child process");
    if (child == 0) {
        ::close(pipeEnds[0]);
        int status = 1;
        try {
            Measurement m =
                Measure(corpus, kTypeTag, kGroupSection, repeats, withPaint, corpus.files);
            if (::write(pipeEnds[1], &m, sizeof m) == static_cast<ssize_t>(sizeof m)) status = 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "quorvane_bench: %s\n", error.what());
        }
        std::fflush(stdout);
        ::_exit(status);
    }
    ::close(pipeEnds[1]);
    Measurement m;
    ssize_t got = ::read(pipeEnds[0], &m, sizeof m);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got != static_cast<ssize_t>(sizeof m) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the measurement of " + corpus.label + " failed");
    }
    return m;
}

void Print(const Figures& f) {
    const Corpus& c = f.corpus;
    const Measurement& m = f.m;
    const double mb = static_cast<double>(c.bytes) / kMB;
    const char* label = c.label.c_str();
    std::printf("  %-14s baseline (read + bare expat)   %9.2f ms  %7.1f MB/s  %9.1f us/file\n",
                label, m.baseline.seconds * 1e3, mb / m.baseline.seconds,
                m.baseline.seconds / c.files * 1e6);
    std::printf("  %-14s intake (Folder)                %9.2f ms  %7.1f MB/s  %9.1f us/file\n",
                label, m.phases.intake * 1e3, mb / m.phases.intake, f.PerFile() * 1e6);
    std::printf("  %-14s intake / baseline              %9.2f\n", label, f.Ratio());
    std::printf("  %-14s threads                        %9d workers + the window's thread\n", label,
                m.threads);
    std::printf("  %-14s MakeComparison                 %9.3f ms\n", label, m.phases.make * 1e3);
    const std::string change = "ChangeComparison (section " + std::to_string(f.section) + ")";
    std::printf("  %-14s %-30s %9.3f ms  %6.2f %% of baseline\n", label, change.c_str(),
                m.phases.change * 1e3, 100 * m.phases.change / m.baseline.seconds);
    std::printf(
        "  %-14s peak resident                  %9.1f MB  limit %.1f MB (3 x %.1f + 60), %.1f MB "
        "at start\n",
        label, m.peak / kMB, f.PeakLimit() / kMB, mb, m.start / kMB);
    if (m.painted) {
        std::printf("  %-14s list rebuild + paint (Qt)      %9.2f ms  %6.2f %% of baseline\n",
                    label, m.paint * 1e3, 100 * m.paint / m.baseline.seconds);
    }
}

// One line of the summary; returns whether the target is met.
bool Target(const std::string& what, double value, double limit, const char* unit) {
    bool met = value <= limit;
    std::printf("  %-48s %8.3f%s <= %.3f%s  %s\n", what.c_str(), value, unit, limit, unit,
                met ? "met" : "MISSED");
    return met;
}

// The figures for a folder of the user's: every item that the Folder intake takes with prefix.
int RunOnFolder(const std::string& path, const std::string& prefix, int32_t section) {
    Corpus corpus{"folder", path};
    Baseline taken = TimeBaseline(path, prefix);
    corpus.files = taken.files;
    corpus.bytes = taken.bytes;
    std::printf("%s: %d files taken with prefix \"%s\" (%d of them parse), %.1f MB on disk\n",
                path.c_str(), taken.files, prefix.c_str(), taken.parsed,
                static_cast<double>(taken.bytes) / kMB);
    if (taken.files == 0) return 0;
    Figures figures{corpus, section, Measure(corpus, prefix, section, 3, false, std::nullopt)};
    Print(figures);
    return 0;
}

// Our own corpora, each measured in a process of its own, and the summary of the targets; with
// `only` given, the figures of that one corpus and no summary.
int RunOwnCorpora(const std::optional<std::string>& only) {
    TemporaryFolder temporary;
    struct Plan {
        std::string label;
        int32_t files;  // 0: the one large file
        int repeats;
    };
    const std::vector<Plan> plans = {
        {"N=100", 100, 5}, {"N=1000", 1000, 5}, {"N=10000", 10000, 3}, {"50MB", 0, 3}};

    if (only && std::none_of(plans.begin(), plans.end(),
                             [&](const Plan& plan) { return plan.label == *only; })) {
        throw std::runtime_error("no corpus " + *only);
    }
    std::vector<Figures> all;
    for (const Plan& plan : plans) {
        if (only && plan.label != *only) continue;
        std::filesystem::path folder = temporary.Path() / plan.label;
        Corpus corpus = plan.files > 0
                            ? WriteRecordFiles(plan.label, folder, plan.files)
                            : WriteLargeFile(plan.label, folder, static_cast<uint64_t>(50 * kMB));
        std::printf("%s: %d files, %.1f MB on disk, %.1f KB a file\n", corpus.label.c_str(),
                    corpus.files, static_cast<double>(corpus.bytes) / kMB,
                    static_cast<double>(corpus.bytes) / corpus.files / 1e3);
        all.push_back(
            {corpus, kGroupSection, MeasureApart(corpus, plan.repeats, plan.files == 10000)});
        Print(all.back());
        std::fflush(stdout);
        std::filesystem::remove_all(folder);
    }
    if (only) return 0;

    const HostileRatios hostile = TimeHostileInput(temporary.Path() / "hostile");
    std::printf("hostile input (read + parse, best of 3)\n");
    std::printf("  element names crafted to collide %9.2f ms, random %9.2f ms\n",
                hostile.craftedNames * 1e3, hostile.randomNames * 1e3);
    std::printf("  100 MiB comment                  %9.2f ms, text node %9.2f ms\n",
                hostile.longComment * 1e3, hostile.longText * 1e3);
    std::fflush(stdout);

    const Figures& n1000 = all[1];
    const Figures& n10000 = all[2];
    const Figures& large = all[3];
    std::printf("summary (%d worker threads)\n", n10000.m.threads);
    bool met = true;
    met &= Target("intake / baseline at N=1000", n1000.Ratio(), 0.5, "");
    met &= Target("intake / baseline at N=10000", n10000.Ratio(), 0.35, "");
    met &=
        Target("time per file, N=10000 over N=1000", n10000.PerFile() / n1000.PerFile(), 1.3, "");
    met &= Target("intake / baseline of the 50 MB file", large.Ratio(), 1.5, "");
    met &= Target("ChangeComparison / baseline at N=10000",
                  n10000.m.phases.change / n10000.m.baseline.seconds, 0.05, "");
    for (const Figures& f : all) {
        met &= Target("peak resident at " + f.corpus.label, f.m.peak / kMB, f.PeakLimit() / kMB,
                      " MB");
    }
    met &=
        Target("crafted / random element names", hostile.craftedNames / hostile.randomNames, 2, "");
    met &= Target("100 MiB comment / 100 MiB text node", hostile.longComment / hostile.longText, 2,
                  "");
    if (n10000.m.painted) {
        met &= Target("list rebuild + paint / baseline at N=10000",
                      n10000.m.paint / n10000.m.baseline.seconds, 0.10, "");
    } else {
        std::printf("  list rebuild + paint: not measured, no Qt list box peer\n");
    }
    std::printf("  %s\n", met ? "all targets met" : "some targets missed");
    return 0;
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: quorvane_bench [--folder DIR [--prefix P] [--section K] | --corpus LABEL]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> folder;
    std::optional<std::string> corpus;
    std::string prefix;
    int32_t section = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 == argc) return Usage();
        const std::string value = argv[++i];
        if (option == "--folder") {
            folder = value;
        } else if (option == "--corpus") {
            corpus = value;
        } else if (option == "--prefix") {
            prefix = value;
        } else if (option == "--section") {
            char* end = nullptr;
            long k = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || k < 0 || k > INT32_MAX) return Usage();
            section = static_cast<int32_t>(k);
        } else {
            return Usage();
        }
    }
    if (!folder && (!prefix.empty() || section != 0)) return Usage();
    if (folder && corpus) return Usage();
    try {
        testsupport::FillPluginEntrypoints();
        return folder ? RunOnFolder(*folder, prefix, section) : RunOwnCorpora(corpus);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvane_bench: %s\n", error.what());
        return 1;
    }
}
