#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace bw::render {

// Decodes the UTF-8 code point at `pos` and moves past it; a malformed byte reads as U+FFFD.
std::uint32_t decodeUtf8(std::string_view text, std::size_t& pos);

// Whether a line may end at byte `pos` of `text` with no space there: next to a Chinese or Japanese character
// (ideographs, kana, full-width signs), except before closing punctuation or after opening punctuation.
bool breaksBetween(std::string_view text, std::size_t pos);

// Splits text into printed lines: at every '\n' ("\r\n" too), and, when maxWidth > 0, greedily at spaces and
// where breaksBetween allows so that no line is wider than maxWidth; a word wider than maxWidth on its own is cut
// between characters (UTF-8 code points, at least one per line). Spaces at a wrap point are dropped. The views point
// into `text`.
std::vector<std::string_view> breakLines(std::string_view text, float maxWidth,
                                         const std::function<float(std::string_view)>& measureWidth);

}  // namespace bw::render
