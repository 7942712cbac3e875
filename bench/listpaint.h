#pragma once

#include <optional>

#include "windowphases.h"

// The comparison list as the user sees it: rebuilt under its Qt peer and painted.
namespace bench {

// Gives the comparison list of bench its Qt peer on the offscreen platform, then times one
// ChangeComparison (the selection left as it is) together with the paint of the list that
// follows it. Returns the seconds, or nothing when the backend makes no widget for a list box.
// The peer is taken off again before it returns.
std::optional<double> TimeListPaint(BenchWindow& bench);

}  // namespace bench
