#pragma once

#include <cstdint>

// Resident memory of this process, as the kernel counts it.
namespace bench {

// Starts a new peak: hands freed heap back to the system, then sets the kernel's high-water
// mark of resident memory to what is resident now. Raises std::runtime_error when the kernel
// does not allow it.
void ResetPeakResident();

// The highest resident set since the last reset (VmHWM), in bytes.
uint64_t PeakResident();

// The resident set now (VmRSS), in bytes.
uint64_t CurrentResident();

}  // namespace bench
