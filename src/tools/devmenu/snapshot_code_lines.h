#pragma once

#include <cstddef>
#include <string>

namespace bw {

// The snapshot code broken into lines of at most `columns` characters for reading, each break after a ",", ":",
// "{" or "[" outside a text, so that the lines still parse as the same JSON. A run longer than a line with no
// such place in it stays whole.
std::string snapshotCodeLines(const std::string& code, std::size_t columns);

}  // namespace bw
