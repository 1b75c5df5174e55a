/*
 * Reads the game's own source tree as text, for tests that check the code itself.
 */
#include "support/source_code.h"

#include <fstream>

namespace bw::test {

std::vector<std::filesystem::path> gameSourceFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(BW_SOURCE_DIR) / "src")) {
        const std::filesystem::path extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
    }
    // The order is that of the directory walk, which is unspecified, so callers should not depend
    // on it.
    return files;
}

std::string codeOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string code;
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \t");
        // Blank lines have no first character and are kept. A comment after code on the same line
        // stays too: only lines that begin with one are dropped.
        if (first != std::string::npos &&
            (line.compare(first, 2, "//") == 0 || line.compare(first, 8, "#include") == 0))
            continue;
        code += line + '\n';
    }
    return code;
}

}  // namespace bw::test
