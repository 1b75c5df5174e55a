#pragma once

#include "platform/render/color.h"
#include "platform/render/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace bw::render {

// How a sprite without an image is drawn: a rounded rectangle in a colour that depends only on the name,
// with a short label made of the first letters of the name's words.
Color placeholderColor(std::string_view spriteName);
// Up to three characters: the initials of the last path segment's words ("ui/green_button" -> "GB"), or the
// first two letters of a single word ("coin" -> "Co"); numbers are kept whole ("item_12" -> "I12").
std::string placeholderLabel(std::string_view spriteName);
// The colour the label is drawn in on a placeholder of the given colour.
Color placeholderLabelColor(Color background);

struct Triangles {
    std::vector<Vec2> points;
    std::vector<int> indices;
};

// A rounded rectangle as triangles: three axis-aligned bands of two triangles each (which SDL's software
// renderer fills as plain rectangles) and a small fan in each corner. Replaces what `shape` held.
void roundedRect(const RectF& rect, float radius, int segmentsPerCorner, Triangles& shape);

}  // namespace bw::render
