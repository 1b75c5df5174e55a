#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vector3.h"
#include "platform/render/color.h"
#include "platform/render/geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace bw::render {

// Triangles in their object's local space: positions, uvs (0..1 from the texture's top-left), colours.
struct Mesh {
    std::vector<engine::Vector3> vertices;
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
    RectF bounds;  // of the vertices in x and y

    void clear();
    void recalculateBounds();
};

// Holds the mesh an object's mesh renderer draws.
class MeshFilter : public engine::Component {
public:
    std::shared_ptr<Mesh> mesh;
};

// Draws the mesh of its object's mesh filter in the world, textured by a sprite by name (untextured without
// one), by every camera whose culling mask holds its layer, ordered with sprites by the object's world z.
class MeshRenderer : public engine::Component {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    std::string mainTexture;
    int layer = 0;

    static const std::vector<MeshRenderer*>& all();
};

}  // namespace bw::render
