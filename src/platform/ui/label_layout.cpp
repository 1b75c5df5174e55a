/*
 * Breaks a label's plain text into lines and cuts each line into runs that match the markup spans.
 * layoutLabel picks the font size and the number of lines by overflow mode, and build makes the
 * result. A Printer does the measuring for one size: it works in whole font pixels and hands back
 * local units. Lines are views into text.plain, and both cutsAWord and build compute positions
 * from their pointers, so the lines must come from that same string.
 */
#include "platform/ui/label_layout.h"

#include "platform/render/text_layout.h"

#include <algorithm>

namespace bw::ui {
namespace {

// Measures and breaks text at one printed size.
class Printer {
public:
    // Line metrics are those of the fonts `text` is printed with.
    Printer(render::FontLibrary& fonts, std::string_view text, render::FontFace face, float size, float pixelsPerUnit)
        : fonts_(fonts),
          face_(face),
          pixelSize_(render::FontLibrary::pixelSizeFor(size * pixelsPerUnit)),
          unit_(size / static_cast<float>(pixelSize_)) {
        const render::TextLayout& metrics = fonts_.layout(text, face_, pixelSize_, 0.0f);
        lineSkip_ = metrics.lineSkip * unit_;
        // The measured height covers all lines of the text, so the skips between them are taken
        // off to leave one line. With 3 lines, a skip of 40 and a height of 112, that is 112 - 80
        // = 32.
        const float skippedLines = static_cast<float>(std::max<std::size_t>(metrics.lines.size(), 1) - 1);
        fontHeight_ = (metrics.height - skippedLines * metrics.lineSkip) * unit_;
    }

    float width(std::string_view text) const { return fonts_.layout(text, face_, pixelSize_, 0.0f).width * unit_; }
    std::vector<std::string_view> lines(std::string_view text, float maxWidth) const {
        // Breaking happens in font pixels, so the width limit is divided by unit_ to match what
        // the callback returns.
        return render::breakLines(text, maxWidth > 0.0f ? maxWidth / unit_ : 0.0f, [this](std::string_view part) {
            return fonts_.layout(part, face_, pixelSize_, 0.0f).width;
        });
    }
    float lineSkip() const { return lineSkip_; }
    float fontHeight() const { return fontHeight_; }
    float blockHeight(std::size_t lineCount) const {
        // The last line adds only its font height, not a full skip: 3 lines with skip 40 and font
        // height 32 take 112.
        return lineCount == 0 ? 0.0f : static_cast<float>(lineCount - 1) * lineSkip_ + fontHeight_;
    }

private:
    render::FontLibrary& fonts_;
    render::FontFace face_;
    int pixelSize_;
    // Local units per font pixel. Dividing by the whole pixel size actually used, not the one
    // asked for, keeps measurements true to the requested size.
    float unit_;
    float lineSkip_ = 0.0f;
    float fontHeight_ = 0.0f;
};

// Whether a wrapped line ends inside a word: the next line starts right where it stopped, at no break point.
bool cutsAWord(std::string_view text, const std::vector<std::string_view>& lines) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const char* end = lines[i].data() + lines[i].size();
        // When a space or line break was dropped between two lines, the pointers differ. "hello"
        // split into "hel" and "lo" leaves them equal, which counts as a cut unless the text may
        // break there.
        if (!lines[i].empty() && end == lines[i + 1].data() &&
            !render::breaksBetween(text, static_cast<std::size_t>(end - text.data()))) {
            return true;
        }
    }
    return false;
}

LabelLayout build(const Printer& printer, const MarkupText& text, const std::vector<std::string_view>& lines,
                  std::size_t lineCount, float fontSize) {
    LabelLayout layout;
    layout.fontSize = fontSize;
    layout.lineSkip = printer.lineSkip();
    layout.fontHeight = printer.fontHeight();
    // Carried from line to line, which relies on the spans being in text order. It passes only
    // spans that end before the line, since one span may cover several lines.
    std::size_t span = 0;
    for (std::size_t i = 0; i < lineCount; ++i) {
        const std::string_view line = lines[i];
        const std::size_t begin = static_cast<std::size_t>(line.data() - text.plain.data());
        const std::size_t end = begin + line.size();
        LabelLayout::Line& printed = layout.lines.emplace_back();
        while (span < text.spans.size() && text.spans[span].end <= begin) ++span;
        // For a line over bytes 0 to 10 with spans 0 to 4 and 4 to 12, this makes runs 0 to 4 and
        // 4 to 10. The next line then starts with the second span again.
        for (std::size_t s = span; s < text.spans.size() && text.spans[s].begin < end; ++s) {
            const std::size_t from = std::max(begin, text.spans[s].begin);
            const std::size_t to = std::min(end, text.spans[s].end);
            if (from >= to) continue;
            std::string part = text.plain.substr(from, to - from);
            const float width = printer.width(part);
            // The line's width so far is the new run's x, so it must be stored before the run's
            // own width is added.
            printed.runs.push_back({std::move(part), printed.width, width, s});
            printed.width += width;
        }
        layout.width = std::max(layout.width, printed.width);
    }
    layout.height = printer.blockHeight(lineCount);
    return layout;
}

// The 0.01 allows for rounding in the float sums. Widths are checked too, because a line may stay
// too wide when it cannot be broken further.
bool fits(const Printer& printer, std::string_view text, const std::vector<std::string_view>& lines, float width,
          float height) {
    return printer.blockHeight(lines.size()) <= height + 0.01f && !cutsAWord(text, lines) &&
           std::all_of(lines.begin(), lines.end(),
                       [&](std::string_view line) { return printer.width(line) <= width + 0.01f; });
}

}  // namespace

LabelLayout layoutLabel(render::FontLibrary& fonts, const MarkupText& text, const LabelLayoutRequest& request) {
    const float pixelsPerUnit = request.pixelsPerUnit > 0.0f ? request.pixelsPerUnit : 1.0f;
    const int fullSize = std::max(request.fontSize, 1);
    // Empty text has no lines and measures 0 x 0, but still reports the full font size.
    if (text.plain.empty()) {
        LabelLayout empty;
        empty.fontSize = static_cast<float>(fullSize);
        return empty;
    }
    switch (request.overflow) {
        case Overflow::ResizeFreely: {
            const Printer printer(fonts, text.plain, request.face, static_cast<float>(fullSize), pixelsPerUnit);
            const auto lines = printer.lines(text.plain, 0.0f);
            return build(printer, text, lines, lines.size(), static_cast<float>(fullSize));
        }
        case Overflow::ClampContent: {
            const Printer printer(fonts, text.plain, request.face, static_cast<float>(fullSize), pixelsPerUnit);
            const auto lines = printer.lines(text.plain, request.width);
            // Counts only lines that fit whole. With font height 32, skip 40 and a height of 100,
            // two lines take 72 and a third would need 112, so 2 are shown.
            std::size_t shown = 0;
            while (shown < lines.size() && printer.blockHeight(shown + 1) <= request.height + 0.01f) ++shown;
            return build(printer, text, lines, shown, static_cast<float>(fullSize));
        }
        case Overflow::ShrinkContent:
            break;
    }
    // The largest whole size that fits, found by halving; the smallest size when none does.
    const auto fitsAt = [&](int size) {
        const Printer printer(fonts, text.plain, request.face, static_cast<float>(size), pixelsPerUnit);
        return fits(printer, text.plain, printer.lines(text.plain, request.width), request.width, request.height);
    };
    // Halving relies on smaller sizes fitting whenever a larger one does. From 32, which fails, it
    // tries 16; if that fits it goes on with 17 to 31 and tries 24, keeping the last size that
    // fitted.
    int size = fullSize;
    if (!fitsAt(size)) {
        int low = 1;
        int high = fullSize - 1;
        // Stays the answer when no size fits; if fullSize is 1, high is 0 and the loop does not
        // run.
        size = 1;
        while (low <= high) {
            const int middle = (low + high) / 2;
            if (fitsAt(middle)) {
                size = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    const Printer printer(fonts, text.plain, request.face, static_cast<float>(size), pixelsPerUnit);
    const auto lines = printer.lines(text.plain, request.width);
    // Builds all lines, so text that does not fit even at size 1 runs past the widget instead of
    // being cut.
    return build(printer, text, lines, lines.size(), static_cast<float>(size));
}

}  // namespace bw::ui
