#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bw::test {

// The game's source files: every .h and .cpp below src/ of the source tree.
std::vector<std::filesystem::path> gameSourceFiles();
// Every line of `file` but its includes and comment lines.
std::string codeOf(const std::filesystem::path& file);

}  // namespace bw::test
