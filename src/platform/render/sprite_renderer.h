#pragma once

#include "platform/engine/component.h"
#include "platform/render/color.h"
#include "platform/render/geometry.h"

#include <string>
#include <vector>

namespace bw::render {

// A sprite drawn in the world, centred on its object's world position and scaled by its object's world scale
// along x and y, by every camera whose culling mask holds its layer. A larger world z lies behind. No sprite
// name draws a plain quad in `color`.
class SpriteRenderer : public engine::Component {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    std::string spriteName;
    Color color = Color::white();
    Vec2 size{1.0f, 1.0f};  // world units
    int layer = 0;          // 0..31
    bool flipX = false;     // mirrors the picture left to right
    bool flipY = false;     // mirrors the picture top to bottom

    // Every sprite renderer that exists, enabled or not, in creation order.
    static const std::vector<SpriteRenderer*>& all();
};

}  // namespace bw::render
