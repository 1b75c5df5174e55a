/*
 * Builds one triangle mesh from all quads of a widget and hands it to the draw context in a single
 * call, refilling the same two buffers on each draw.
 */
#include "platform/ui/mesh_widget.h"

#include "platform/render/renderer.h"
#include "platform/ui/world_placement.h"

namespace bw::ui {

void MeshWidget::draw(const WidgetDrawContext& context) {
    if (quads_.empty()) return;
    vertices_.clear();
    indices_.clear();
    const render::Color tint = color().withAlpha(context.alpha);
    for (const MeshQuad& quad : quads_) {
        const int first = static_cast<int>(vertices_.size());
        for (std::size_t i = 0; i < 4; ++i) {
            vertices_.push_back({toWorld(context.world, quad.corners[i]), quad.uvs[i], quad.colors[i] * tint});
        }
        // Two triangles share the quad's diagonal from corner 0 to 2; the second quad starts at
        // vertex 4 and adds 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
    }
    context.drawMesh(spriteName_.empty() ? nullptr : context.renderer.sprites().sprite(spriteName_), vertices_,
                     indices_);
}

}  // namespace bw::ui
