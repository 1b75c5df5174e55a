/*
 * Turns text into a list of printed lines without copying it. Text is first cut at newlines, and
 * each non-empty paragraph is then filled greedily, with the caller's width function deciding how
 * much fits. Break points come from spaces and from a rule on the two neighbouring characters,
 * which are decoded from UTF-8 for it. Positions are byte offsets that move by whole code points,
 * so a well-formed character is not split.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <array>

namespace bw::render {

namespace {

bool isWide(std::uint32_t c) {
    return (c >= 0x2E80 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation, small kana and marks that must not start a line.
bool closes(std::uint32_t c) {
    static constexpr std::array<std::uint32_t, 40> kClosing{
        ')',    ']',    '}',    '.',    ',',    '!',    '?',    ':',    ';',    0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF1A,
        0xFF1B, 0xFF01, 0xFF1F, 0xFF09, 0xFF3D, 0x300D, 0x300F, 0x3011, 0x3009, 0x300B, 0x3015, 0x30FC, 0x30FB, 0x3005,
        0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x30C3, 0x30E3, 0x30E7};
    return std::find(kClosing.begin(), kClosing.end(), c) != kClosing.end();
}

// Punctuation that must not end a line.
bool opens(std::uint32_t c) {
    static constexpr std::array<std::uint32_t, 11> kOpening{'(',    '[',    '{',    0xFF08, 0xFF3B, 0x300C,
                                                            0x300E, 0x3010, 0x3008, 0x300A, 0x3014};
    return std::find(kOpening.begin(), kOpening.end(), c) != kOpening.end();
}

std::size_t nextCodePoint(std::string_view text, std::size_t pos) {
    // The first step is unconditional, so the result lies past `pos` even on a stray continuation
    // byte, and the loops built on it end.
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    return pos;
}

// Longest prefix of `word` (at least one code point) that fits in maxWidth.
std::size_t fittingPrefix(std::string_view word, float maxWidth,
                          const std::function<float(std::string_view)>& measureWidth) {
    // The first code point is taken without measuring it, so the caller moves forward even when
    // maxWidth is narrower than one character.
    std::size_t fit = nextCodePoint(word, 0);
    for (std::size_t next = nextCodePoint(word, fit); fit < word.size(); next = nextCodePoint(word, next)) {
        if (measureWidth(word.substr(0, next)) > maxWidth) break;
        fit = next;
    }
    return fit;
}

// Example with one unit per character and maxWidth 5: in "aa bb cc" the breaks at 2 and 5 both
// fit, so "aa bb" is printed, the space after it is skipped, and the next round starts at 6 with
// "cc", which fits whole.
void wrapParagraph(std::string_view paragraph, float maxWidth,
                   const std::function<float(std::string_view)>& measureWidth, std::vector<std::string_view>& lines) {
    std::size_t lineStart = 0;
    while (true) {
        const std::string_view rest = paragraph.substr(lineStart);
        if (measureWidth(rest) <= maxWidth) {
            lines.push_back(rest);
            return;
        }
        // Extend the line break point by break point while it fits.
        std::size_t lineEnd = 0;
        for (std::size_t pos = nextCodePoint(rest, 0); pos < rest.size(); pos = nextCodePoint(rest, pos)) {
            if (rest[pos] != ' ' && !breaksBetween(rest, pos)) continue;
            // Spaces before the break are not printed, so they do not count towards the width.
            std::size_t printed = pos;
            while (printed > 0 && rest[printed - 1] == ' ') --printed;
            if (printed == 0) continue;
            if (measureWidth(rest.substr(0, printed)) > maxWidth) break;
            lineEnd = pos;
        }
        std::size_t next = lineEnd;
        // No break point fitted, so the text up to the next space is cut between characters
        // instead.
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
        // Returning here keeps dropped trailing spaces from adding an empty last line.
        if (lineStart >= paragraph.size()) return;
    }
}

}  // namespace

// `pos` must lie inside the text. A bad sequence moves it by one byte only, so a good character
// right after a broken one is still read: the bytes E3 41 give U+FFFD and then 'A'.
std::uint32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(pos);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The mask strips the length marker from the lead byte. For E3 81 82 it is 0x7F >> 3 = 0x0F,
    // which leaves 3; the two six-bit steps then give 0xC1 and 0x3042.
    std::uint32_t codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        codePoint = (codePoint << 6) | (byte(pos + i) & 0x3Fu);
    }
    pos += length;
    return codePoint;
}

// `pos` must be the start of a code point. The character before it is found by walking back over
// continuation bytes.
bool breaksBetween(std::string_view text, std::size_t pos) {
    if (pos == 0 || pos >= text.size()) return false;
    std::size_t start = pos - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    const std::uint32_t before = decodeUtf8(text, start);
    std::size_t at = pos;
    const std::uint32_t after = decodeUtf8(text, at);
    // wrapParagraph takes a space as a break point by itself, so this rule leaves spaces out.
    if (before == ' ' || after == ' ') return false;
    return (isWide(before) || isWide(after)) && !closes(after) && !opens(before);
}

std::vector<std::string_view> breakLines(std::string_view text, float maxWidth,
                                         const std::function<float(std::string_view)>& measureWidth) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (true) {
        const std::size_t newline = text.find('\n', pos);
        std::string_view paragraph = text.substr(pos, newline == std::string_view::npos ? text.npos : newline - pos);
        if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
        // An empty paragraph skips wrapping but still adds its line, so blank lines survive.
        if (maxWidth > 0.0f && !paragraph.empty()) {
            wrapParagraph(paragraph, maxWidth, measureWidth, lines);
        } else {
            lines.push_back(paragraph);
        }
        // Text that ends in a newline gets one more, empty line: "a\n" gives "a" and "". Empty
        // text gives a single empty line.
        if (newline == std::string_view::npos) return lines;
        pos = newline + 1;
    }
}

}  // namespace bw::render
