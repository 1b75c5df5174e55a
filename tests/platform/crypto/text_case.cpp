/*
 * Builds numbered lines, stopping with the line that reaches 102400 bytes.
 */
#include "text_case.h"

namespace bw::test {

std::string largeText() {
    std::string text;
    for (int i = 0; text.size() < 100 * 1024; ++i) text += "line " + std::to_string(i) + ": the quick brown fox\n";
    return text;
}

}  // namespace bw::test
