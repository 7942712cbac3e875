#pragma once

#include <cstdlib>

namespace fuzzcheck {

// Stops the run at a broken invariant, so that libFuzzer keeps the input as a finding.
inline void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace fuzzcheck
