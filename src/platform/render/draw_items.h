#pragma once

#include "platform/render/color.h"
#include "platform/render/font_library.h"
#include "platform/render/geometry.h"
#include "platform/render/sprite_library.h"

#include <optional>
#include <span>
#include <string_view>

namespace bw::render {

// Draw order: items with a larger key are drawn on top; equal keys keep their submission order. The UI puts
// the panel depth in `depth` and the widget depth in `order`; the map puts minus world z in `depth`, so a
// larger z lies behind. `layer` separates passes (map, then UI).
struct SortKey {
    int layer = 0;
    float depth = 0.0f;
    float order = 0.0f;

    friend bool operator<(const SortKey& x, const SortKey& y) {
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.depth != y.depth) return x.depth < y.depth;
        return x.order < y.order;
    }
};

// Positions, sizes and clip rectangles are in view units (see Renderer::setView).

// A textured quad, or a plain quad in `color` when `sprite` is null. A sprite without an image draws as its
// placeholder.
struct SpriteDraw {
    SpriteHandle sprite = nullptr;
    Vec2 position;                 // where the pivot lands
    Vec2 size;                     // nothing is drawn unless both are positive
    Vec2 pivot{0.5f, 0.5f};        // (0, 0) the upright image's top-left corner, (1, 1) its bottom-right
    float rotationDegrees = 0.0f;  // counter-clockwise as seen on screen
    Color color;                   // multiplies the image
    bool flipX = false;
    bool flipY = false;
    RectF uv{0.0f, 0.0f, 1.0f, 1.0f};  // the part of the sprite's image shown, 0..1 from its top-left
    SortKey key;
    std::optional<RectF> clip;
};

struct MeshVertex {
    Vec2 position;
    Vec2 uv;  // 0..1 over the sprite's image, from its top-left
    Color color;
};

// Triangles with per-vertex colour. Without indices, vertices are taken three at a time. A null sprite or
// one without an image draws untextured (a placeholder's colour then multiplies the vertex colours).
struct MeshDraw {
    SpriteHandle sprite = nullptr;
    std::span<const MeshVertex> vertices;
    std::span<const int> indices;
    int indexBase = 0;  // the index of the first vertex: indices of a larger mesh than the vertices shown
    Color color;
    SortKey key;
    std::optional<RectF> clip;
};

enum class TextAlign { Left, Center, Right };

// A block of text; lines are aligned within the block's width.
struct TextDraw {
    std::string_view text;
    TextStyle style;
    Vec2 position;           // where the pivot lands
    Vec2 pivot{0.0f, 0.0f};  // over the measured block, as for sprites
    float rotationDegrees = 0.0f;
    Color color;
    float maxWidth = 0.0f;  // > 0 wraps lines
    TextAlign align = TextAlign::Left;
    SortKey key;
    std::optional<RectF> clip;
};

}  // namespace bw::render
