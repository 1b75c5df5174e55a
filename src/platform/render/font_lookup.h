#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::render {

// A face inside a font file; collections (.ttc) hold several.
struct FontFile {
    std::filesystem::path path;
    int index = 0;
};

// The installed font fontconfig matches best for `family` that supports every one of `languages` (fontconfig's
// tags, such as "ja" or "zh-tw"); none when no installed font does.
std::optional<FontFile> findFontCovering(std::string_view family, const std::vector<std::string>& languages);

}  // namespace bw::render
