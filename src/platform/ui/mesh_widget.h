#pragma once

#include "platform/render/color.h"
#include "platform/render/draw_items.h"
#include "platform/ui/widget.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bw::ui {

// One quad of a mesh widget. Corners run bottom-left, top-left, top-right, bottom-right, in the widget's
// local space; UVs are 0..1 over the image from its top-left; colours multiply the image per corner.
struct MeshQuad {
    std::array<render::Vec2, 4> corners;
    std::array<render::Vec2, 4> uvs{render::Vec2{0.0f, 1.0f}, render::Vec2{0.0f, 0.0f}, render::Vec2{1.0f, 0.0f},
                                    render::Vec2{1.0f, 1.0f}};
    std::array<render::Color, 4> colors{render::Color::white(), render::Color::white(), render::Color::white(),
                                        render::Color::white()};
};

// A widget that draws the quads it is given, textured with a sprite by name (untextured without one), tinted
// by its colour and alpha. Its rectangle is what layout, anchors and colliders see; the quads may lie anywhere.
class MeshWidget : public Widget {
public:
    const std::string& spriteName() const { return spriteName_; }
    void setSprite(std::string_view name) { spriteName_ = name; }

    const std::vector<MeshQuad>& quads() const { return quads_; }
    void setQuads(std::vector<MeshQuad> quads) { quads_ = std::move(quads); }
    void addQuad(const MeshQuad& quad) { quads_.push_back(quad); }
    void clearQuads() { quads_.clear(); }

    void draw(const WidgetDrawContext& context) override;

private:
    std::string spriteName_;
    std::vector<MeshQuad> quads_;
    std::vector<render::MeshVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace bw::ui
