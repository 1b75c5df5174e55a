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

// Outline of a rounded rectangle, counter-clockwise on a y-down screen, starting at the top-right corner arc.
std::vector<Vec2> roundedRectOutline(const RectF& rect, float radius, int segmentsPerCorner);

}  // namespace bw::render
