#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace bw::render {

// Splits text into printed lines: at every '\n' ("\r\n" too), and, when maxWidth > 0, greedily at spaces so
// that no line is wider than maxWidth; a word wider than maxWidth on its own is cut between characters (UTF-8
// code points, at least one per line). Spaces at a wrap point are dropped. The views point into `text`.
std::vector<std::string_view> breakLines(std::string_view text, float maxWidth,
                                         const std::function<float(std::string_view)>& measureWidth);

}  // namespace bw::render
