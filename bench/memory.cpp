#include "memory.h"

#include <malloc.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// A "Vm...:  123 kB" line of /proc/self/status, in bytes.
uint64_t StatusField(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") == 0) {
            return std::stoull(line.substr(field.size() + 1)) * 1024;
        }
    }
    throw std::runtime_error("no " + field + " in /proc/self/status");
}

}  // namespace

void ResetPeakResident() {
    // Without the trim, heap freed by an earlier corpus would still count as resident.
    malloc_trim(0);
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    if (!clear.flush()) throw std::runtime_error("cannot reset the peak in /proc/self/clear_refs");
}

uint64_t PeakResident() { return StatusField("VmHWM"); }

uint64_t CurrentResident() { return StatusField("VmRSS"); }

}  // namespace bench
