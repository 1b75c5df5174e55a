/*
 * Maintains mesh bounds and a list of live mesh renderers, which join at construction and leave at
 * destruction.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

namespace bw::render {
namespace {

std::vector<MeshRenderer*>& renderers() {
    // Created on first use, so it exists before the first renderer registers.
    static std::vector<MeshRenderer*> list;  // Registry of the live renderers; each leaves at destruction.
    return list;
}

}  // namespace

void Mesh::clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    bounds = {};
}

void Mesh::recalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    float left = vertices[0].x, right = left, bottom = vertices[0].y, top = bottom;
    for (const engine::Vector3& v : vertices) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        bottom = std::min(bottom, v.y);
        top = std::max(top, v.y);
    }
    // `bottom` is the smallest y, as RectF expects: y from -1 to 3 gives y = -1 and height 4.
    bounds = {left, bottom, right - left, top - bottom};
}

MeshRenderer::MeshRenderer() {
    renderers().push_back(this);
}

MeshRenderer::~MeshRenderer() {
    std::erase(renderers(), this);
}

// This is the live list, so creating or destroying a renderer while iterating over it invalidates
// the iterators.
const std::vector<MeshRenderer*>& MeshRenderer::all() {
    return renderers();
}

}  // namespace bw::render
