/*
 * Turns label markup into printable text plus the spans that style it, and writes text so that it
 * survives this reading unchanged. parseMarkup walks the input once, copying printed bytes and
 * handing each bracketed piece to applyTag, which edits the running style. A span is written when
 * the next tag or the end of the text closes it, with the style in force up to there.
 */
#include "platform/ui/markup.h"

#include <charconv>

namespace bw::ui {
namespace {

constexpr std::string_view kEscapedBracket = "[[]";

std::optional<render::Color> parseHexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size() / 2; ++i) {
        const char* first = digits.data() + 2 * i;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops at the first character that is no hex digit and still succeeds, so the
        // end check is what refuses a pair such as "1g".
        if (error != std::errc() || end != first + 2) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    return render::Color::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

struct Style {
    std::vector<render::Color> colors;  // the colour stack; empty: the label's colour
    bool ignoreTint = false;
    bool underline = false;
};

// Applies the tag `tag` (without brackets) to the style; false when it is not a tag.
bool applyTag(std::string_view tag, Style& style) {
    if (tag == "-") {
        // With no colour open, [-] still counts as a tag: it vanishes from the text and changes
        // nothing.
        if (!style.colors.empty()) style.colors.pop_back();
    } else if (tag == "c") {
        style.ignoreTint = true;
    } else if (tag == "/c") {
        style.ignoreTint = false;
    } else if (tag == "u") {
        style.underline = true;
    } else if (tag == "/u") {
        style.underline = false;
    } else if (const std::optional<render::Color> color = parseHexColor(tag)) {
        style.colors.push_back(*color);
    } else {
        return false;
    }
    return true;
}

}  // namespace

MarkupText parseMarkup(std::string_view text) {
    MarkupText result;
    Style style;
    const auto closeSpan = [&](std::size_t begin) {
        if (result.plain.size() == begin) return;
        MarkupSpan span{begin, result.plain.size(), std::nullopt, style.ignoreTint, style.underline};
        if (!style.colors.empty()) span.color = style.colors.back();
        result.spans.push_back(span);
    };
    std::size_t spanBegin = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Tested before the tags, or "[[]" would be read as a tag named "[" and printed in full.
        if (text.substr(i, kEscapedBracket.size()) == kEscapedBracket) {
            result.plain.push_back('[');
            i += kEscapedBracket.size();
            continue;
        }
        if (text[i] == '[') {
            const std::size_t close = text.find(']', i + 1);
            if (close != std::string_view::npos) {
                // The tag edits a copy because closeSpan needs the old style for the text before
                // it: "a[u]b" gives 0..1 plain and 1..2 underlined.
                Style next = style;
                if (applyTag(text.substr(i + 1, close - i - 1), next)) {
                    closeSpan(spanBegin);
                    spanBegin = result.plain.size();
                    style = std::move(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        // After an unknown tag only its "[" is printed and the scan resumes right behind it, so
        // "[[ff0000]x" prints "[x" with a red x.
        result.plain.push_back(text[i]);
        ++i;
    }
    closeSpan(spanBegin);
    return result;
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '[') {
            escaped += kEscapedBracket;
        } else {
            escaped.push_back(c);
        }
    }
    return escaped;
}

MarkupText plainMarkup(std::string_view text) {
    MarkupText result{std::string(text), {}};
    if (!text.empty()) result.spans.push_back({0, text.size()});
    return result;
}

}  // namespace bw::ui
