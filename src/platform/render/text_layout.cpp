#include "platform/render/text_layout.h"

namespace bw::render {

namespace {

std::size_t nextCodePoint(std::string_view text, std::size_t pos) {
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    return pos;
}

// Longest prefix of `word` (at least one code point) that fits in maxWidth.
std::size_t fittingPrefix(std::string_view word, float maxWidth,
                          const std::function<float(std::string_view)>& measureWidth) {
    std::size_t fit = nextCodePoint(word, 0);
    for (std::size_t next = nextCodePoint(word, fit); fit < word.size(); next = nextCodePoint(word, next)) {
        if (measureWidth(word.substr(0, next)) > maxWidth) break;
        fit = next;
    }
    return fit;
}

void wrapParagraph(std::string_view paragraph, float maxWidth,
                   const std::function<float(std::string_view)>& measureWidth, std::vector<std::string_view>& lines) {
    std::size_t lineStart = 0;
    while (true) {
        const std::string_view rest = paragraph.substr(lineStart);
        if (measureWidth(rest) <= maxWidth) {
            lines.push_back(rest);
            return;
        }
        // Extend the line word by word while it fits.
        std::size_t lineEnd = 0;
        for (std::size_t space = rest.find(' '); space != std::string_view::npos; space = rest.find(' ', space + 1)) {
            if (space == 0) continue;
            if (measureWidth(rest.substr(0, space)) > maxWidth) break;
            lineEnd = space;
        }
        std::size_t next = lineEnd;
        if (lineEnd == 0) {
            const std::size_t wordEnd = std::min(rest.find(' '), rest.size());
            lineEnd = fittingPrefix(rest.substr(0, wordEnd), maxWidth, measureWidth);
            next = lineEnd;
        }
        std::size_t printedEnd = lineEnd;
        while (printedEnd > 0 && rest[printedEnd - 1] == ' ') --printedEnd;
        lines.push_back(rest.substr(0, printedEnd));
        while (next < rest.size() && rest[next] == ' ') ++next;
        lineStart += next;
        if (lineStart >= paragraph.size()) return;
    }
}

}  // namespace

std::vector<std::string_view> breakLines(std::string_view text, float maxWidth,
                                         const std::function<float(std::string_view)>& measureWidth) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (true) {
        const std::size_t newline = text.find('\n', pos);
        std::string_view paragraph = text.substr(pos, newline == std::string_view::npos ? text.npos : newline - pos);
        if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
        if (maxWidth > 0.0f && !paragraph.empty()) {
            wrapParagraph(paragraph, maxWidth, measureWidth, lines);
        } else {
            lines.push_back(paragraph);
        }
        if (newline == std::string_view::npos) return lines;
        pos = newline + 1;
    }
}

}  // namespace bw::render
