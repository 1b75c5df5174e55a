#pragma once

#include "platform/render/color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw::ui {

// A stretch of printed text with one look.
struct MarkupSpan {
    std::size_t begin = 0;  // byte offsets into MarkupText::plain
    std::size_t end = 0;
    std::optional<render::Color> color;  // none: the label's own colour
    bool ignoreTint = false;             // the colour as given, not tinted by the label's colour
    bool underline = false;
    friend bool operator==(const MarkupSpan&, const MarkupSpan&) = default;
};

// Text with its markup taken out: the printed characters and, in order, the spans that cover them.
struct MarkupText {
    std::string plain;
    std::vector<MarkupSpan> spans;
};

// Reads the labels' markup:
//   [rrggbb] and [rrggbbaa]  (hexadecimal) start a colour, [-] goes back to the colour before it;
//   [c] ... [/c]             the colour is not tinted by the label's colour;
//   [u] ... [/u]             underlined;
//   [[]                      a printed "[" (see escapeMarkup).
// Anything else in brackets is printed as it stands.
MarkupText parseMarkup(std::string_view text);

// The text with every "[" written as "[[]", so that parseMarkup prints it as it stands.
std::string escapeMarkup(std::string_view text);

// The whole text as one plain span.
MarkupText plainMarkup(std::string_view text);

}  // namespace bw::ui
