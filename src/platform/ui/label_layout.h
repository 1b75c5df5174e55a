#pragma once

#include "platform/render/font_library.h"
#include "platform/ui/markup.h"

#include <string>
#include <vector>

namespace bw::ui {

enum class Overflow {
    ShrinkContent,  // wraps within the widget and prints smaller until the text fits its width and height
    ClampContent,   // wraps within the widget's width; lines below its height are left out
    ResizeFreely,   // one line per paragraph; the widget takes the printed size
};

// Text laid out in a widget's local units; lines run down from the block's top.
struct LabelLayout {
    struct Run {
        std::string text;
        float x = 0.0f;  // from the line's start
        float width = 0.0f;
        std::size_t span = 0;  // index into MarkupText::spans
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0.0f;
    };
    std::vector<Line> lines;
    float width = 0.0f;  // of the widest line
    float height = 0.0f;
    float lineSkip = 0.0f;
    float fontHeight = 0.0f;
    float fontSize = 0.0f;  // the size printed at
};

struct LabelLayoutRequest {
    render::FontFace face = render::FontFace::Regular;
    int fontSize = 32;
    float pixelsPerUnit = 1.0f;  // screen pixels per local unit: the text is measured as it is printed
    float width = 0.0f;          // the widget's size, for wrapping, clamping and shrinking
    float height = 0.0f;
    Overflow overflow = Overflow::ShrinkContent;
};

LabelLayout layoutLabel(render::FontLibrary& fonts, const MarkupText& text, const LabelLayoutRequest& request);

}  // namespace bw::ui
