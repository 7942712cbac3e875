// Measures the program's intake and rebuilds on corpora of growing size against reading and
// parsing the same files with bare expat, and prints one line per figure and a summary.

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "baseline.h"
#include "corpus.h"
#include "hostileinput.h"
#include "listpaint.h"
#include "memory.h"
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

// The best of each figure over a corpus's repetitions.
struct Figures {
    Corpus corpus;
    double baseline = 0;
    PhaseTimes phases;
    uint64_t start = 0;  // resident when the corpus's peak was reset
    uint64_t peak = 0;
    std::optional<double> paint;

    double Ratio() const { return phases.intake / baseline; }
    double PerFile() const { return phases.intake / corpus.files; }
    uint64_t PeakLimit() const { return 3 * corpus.bytes + static_cast<uint64_t>(60 * kMB); }
};

// Baseline and window phases take turns, so that both see the same load on the machine; each
// time is the best of the repetitions. The peak is that of the first repetition, which starts
// from a trimmed heap; later ones would count what the earlier left in the heap.
Figures Measure(const Corpus& corpus, int repeats, bool withPaint) {
    Figures figures{corpus};
    TimeBaseline(corpus.folder);  // once to have the files in the page cache
    for (int i = 0; i < repeats; ++i) {
        double baseline = TimeBaseline(corpus.folder);
        if (i == 0) {
            ResetPeakResident();
            figures.start = CurrentResident();
        }
        BenchWindow bench = MakeBenchWindow();
        PhaseTimes times = RunPhases(bench, corpus.folder, corpus.files);
        if (i == 0) {
            figures.peak = PeakResident();
            figures.baseline = baseline;
            figures.phases = times;
        }
        figures.baseline = std::min(figures.baseline, baseline);
        figures.phases.intake = std::min(figures.phases.intake, times.intake);
        figures.phases.make = std::min(figures.phases.make, times.make);
        figures.phases.change = std::min(figures.phases.change, times.change);
        if (withPaint && i == repeats - 1) figures.paint = TimeListPaint(bench);
    }
    return figures;
}

void Print(const Figures& f) {
    const Corpus& c = f.corpus;
    const double mb = static_cast<double>(c.bytes) / kMB;
    std::printf("%s: %d files, %.1f MB on disk, %.1f KB a file\n", c.label.c_str(), c.files, mb,
                static_cast<double>(c.bytes) / c.files / 1e3);
    std::printf("  %-14s baseline (read + bare expat)   %9.2f ms  %7.1f MB/s  %9.1f us/file\n",
                c.label.c_str(), f.baseline * 1e3, mb / f.baseline, f.baseline / c.files * 1e6);
    std::printf("  %-14s intake (Folder)                %9.2f ms  %7.1f MB/s  %9.1f us/file\n",
                c.label.c_str(), f.phases.intake * 1e3, mb / f.phases.intake, f.PerFile() * 1e6);
    std::printf("  %-14s intake / baseline              %9.2f\n", c.label.c_str(), f.Ratio());
    std::printf("  %-14s MakeComparison                 %9.3f ms\n", c.label.c_str(),
                f.phases.make * 1e3);
    std::printf("  %-14s ChangeComparison (group)       %9.3f ms  %6.2f %% of intake\n",
                c.label.c_str(), f.phases.change * 1e3, 100 * f.phases.change / f.phases.intake);
    std::printf(
        "  %-14s peak resident                  %9.1f MB  limit %.1f MB (3 x %.1f + 60), %.1f MB "
        "at start\n",
        c.label.c_str(), f.peak / kMB, f.PeakLimit() / kMB, mb, f.start / kMB);
    if (f.paint) {
        std::printf("  %-14s list rebuild + paint (Qt)      %9.2f ms  %6.2f %% of intake\n",
                    c.label.c_str(), *f.paint * 1e3, 100 * *f.paint / f.phases.intake);
    }
}

// One line of the summary; returns whether the target is met.
bool Target(const std::string& what, double value, double limit, const char* unit) {
    bool met = value <= limit;
    std::printf("  %-48s %8.3f%s <= %.3f%s  %s\n", what.c_str(), value, unit, limit, unit,
                met ? "met" : "MISSED");
    return met;
}

}  // namespace

int main() {
    try {
        testsupport::FillPluginEntrypoints();
        TemporaryFolder temporary;
        struct Plan {
            std::string label;
            int32_t files;  // 0: the one large file
            int repeats;
        };
        const std::vector<Plan> plans = {
            {"N=100", 100, 5}, {"N=1000", 1000, 5}, {"N=10000", 10000, 3}, {"50MB", 0, 3}};

        std::vector<Figures> all;
        for (const Plan& plan : plans) {
            std::filesystem::path folder = temporary.Path() / plan.label;
            Corpus corpus = plan.files > 0 ? WriteRecordFiles(plan.label, folder, plan.files)
                                           : WriteLargeFile(plan.label, folder,
                                                            static_cast<uint64_t>(50 * kMB));
            all.push_back(Measure(corpus, plan.repeats, plan.files == 10000));
            Print(all.back());
            std::fflush(stdout);
            std::filesystem::remove_all(folder);
        }

        const HostileRatios hostile = TimeHostileInput(temporary.Path() / "hostile");
        std::printf("hostile input (read + parse, best of 3)\n");
        std::printf("  element names crafted to collide %9.2f ms, random %9.2f ms\n",
                    hostile.craftedNames * 1e3, hostile.randomNames * 1e3);
        std::printf("  100 MiB comment                  %9.2f ms, text node %9.2f ms\n",
                    hostile.longComment * 1e3, hostile.longText * 1e3);
        std::fflush(stdout);

        const Figures& n1000 = all[1];
        const Figures& n10000 = all[2];
        std::printf("summary\n");
        bool met = true;
        met &= Target("intake / baseline at N=1000", n1000.Ratio(), 1.5, "");
        met &= Target("intake / baseline at N=10000", n10000.Ratio(), 1.5, "");
        met &= Target("time per file, N=10000 over N=1000", n10000.PerFile() / n1000.PerFile(), 1.3,
                      "");
        met &= Target("ChangeComparison / intake at N=10000",
                      n10000.phases.change / n10000.phases.intake, 0.05, "");
        for (const Figures& f : all) {
            met &= Target("peak resident at " + f.corpus.label, f.peak / kMB, f.PeakLimit() / kMB,
                          " MB");
        }
        met &= Target("crafted / random element names", hostile.craftedNames / hostile.randomNames,
                      2, "");
        met &= Target("100 MiB comment / 100 MiB text node", hostile.longComment / hostile.longText,
                      2, "");
        if (n10000.paint) {
            met &= Target("list rebuild + paint / intake at N=10000",
                          *n10000.paint / n10000.phases.intake, 0.10, "");
        } else {
            std::printf("  list rebuild + paint: not measured, no Qt list box peer\n");
        }
        std::printf("  %s\n", met ? "all targets met" : "some targets missed");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvane_bench: %s\n", error.what());
        return 1;
    }
}
