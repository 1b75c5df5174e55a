#include "tools/devmenu/snapshot_code_lines.h"

namespace bw {

std::string snapshotCodeLines(const std::string& code, std::size_t columns) {
    std::string lines;
    lines.reserve(code.size() + code.size() / (columns == 0 ? 1 : columns) + 1);
    std::size_t lineStart = 0;
    constexpr std::size_t kNoBreak = std::string::npos;
    std::size_t lastBreak = kNoBreak;  // where the current line may end, in `lines`
    bool inText = false;
    bool escaped = false;
    for (const char c : code) {
        lines.push_back(c);
        // A line that grew too long ends at its last break place, before this character's own place counts.
        if (lines.size() - lineStart > columns && lastBreak != kNoBreak) {
            lines.insert(lastBreak, 1, '\n');
            lineStart = lastBreak + 1;
            lastBreak = kNoBreak;
        }
        if (inText) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == ',' || c == ':' || c == '{' || c == '[') {
            lastBreak = lines.size();
        }
    }
    return lines;
}

}  // namespace bw
