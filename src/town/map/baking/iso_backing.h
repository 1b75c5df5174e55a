#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/color.h"
#include "platform/render/draw_items.h"
#include "platform/render/geometry.h"
#include "platform/render/world_render_system.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class IsoBacking;
class SerObject;

namespace render {
class WorldCamera;
}

// A sprite's own mesh in world units about its pivot, with texture coordinates over the sprite's image
// (0..1 from its top-left) and triangle indices.
struct BakeSprite {
    render::SpriteHandle sprite = nullptr;
    std::vector<render::Vec2> vertices;
    std::vector<render::Vec2> uv;
    std::vector<int> triangles;

    // The image as a rectangle of `size` world units; the pivot as for SpriteDraw ((0, 0) top-left).
    static BakeSprite quad(render::SpriteHandle sprite, render::Vec2 size, render::Vec2 pivot = {0.5f, 0.5f});
};

// One baked sprite. Until the finish it holds its own mesh; after it only its depth, its texture and its range
// of the joined vertices.
struct BackingNode {
    float z = 0.0f;
    std::vector<render::Vec2> uv;
    std::vector<render::Vec2> vertices;
    std::vector<int> tris;
    render::SpriteHandle sprite = nullptr;
    std::size_t VerticeFirst = 0;
    std::size_t VerticeCount = 0;
    engine::Ref<IsoBacking> parent;
    int bake = 0;  // the parent's bake it belongs to

    // Tints the node's vertices; nothing once its baker is gone or before the finish.
    void SetColor(render::Color color);
};

// The static map groups as one depth-sorted mesh. Sprites are baked in any order and sorted far to near once
// at the finish (exact depth, largest first; equal depths keep their baking order). Each frame, the nodes in a
// camera's view are drawn between the live sprites by depth: the nodes between two live sprites, of one
// texture, go as one mesh, so a map in one atlas costs a draw call per gap between live sprites. Tints rewrite
// vertex colours only and reach the drawn mesh once per frame.
class IsoBacking : public engine::Component {
public:
    // The map sprite for a name, or none (nothing is baked for it).
    using SpriteSource = std::function<std::optional<BakeSprite>(const std::string& name)>;

    IsoBacking() = default;

    // Bakes the object's base sprite at its projected position and depth; an object baked already is left.
    void bakeIsoObject(SerObject& object);
    std::shared_ptr<BackingNode> bakeSprite(const BakeSprite& sprite, float screenX, float screenY, float depth,
                                            bool flipX, bool flipY);
    // Sorts the nodes and joins their meshes; the nodes drop their own copies.
    void finishBaking();
    // Moves the baked mesh.
    void updatePosition(render::Vec2 position);
    // Drops the nodes and the joined arrays.
    void Destroy();

    SpriteSource spriteSource;
    int layer = 0;

    const std::vector<std::shared_ptr<BackingNode>>& nodes() const { return nodes_; }
    // The joined mesh, in draw order.
    const std::vector<render::MeshVertex>& meshVertices() const { return mesh_; }
    const std::vector<int>& triangles() const { return trisArr_; }
    // How often the colours reached the drawn mesh.
    int colourUploads() const { return colourUploads_; }

    // Draws the nodes in view between the live sprites (the world render system calls it per camera).
    void submit(render::Renderer& renderer, const render::WorldCamera& camera, render::RectF visible);

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    friend struct BackingNode;
    struct Span {
        float z;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
        std::size_t texture;  // index into textures_
        render::RectF bounds;
    };
    // A texture with the sprite whose frame the joined texture coordinates refer to.
    struct TextureSlot {
        const void* key;
        render::SpriteHandle reference;
    };
    std::size_t textureSlot(render::SpriteHandle sprite);
    void flushColours();
    void emitRun(render::Renderer& renderer, std::size_t first, std::size_t end, const render::SortKey& key,
                 const std::optional<render::RectF>& clip);

    int bake_ = 0;
    std::vector<std::shared_ptr<BackingNode>> nodes_;
    std::vector<Span> spans_;
    std::vector<TextureSlot> textures_;
    std::vector<int> trisArr_;
    std::vector<float> colorsArr_;
    bool colorsDirty_ = false;
    int colourUploads_ = 0;
    std::vector<render::MeshVertex> mesh_;
    std::vector<float> liveDepths_;
    render::WorldRenderSystem::SubmitterId submitter_ = 0;
};

}  // namespace bw
