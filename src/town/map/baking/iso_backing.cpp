/*
 * Bakes map sprites into one joined mesh and draws it, slice by slice, between the live sprites.
 * bakeSprite collects nodes that carry their own geometry; finishBaking sorts them, joins their
 * vertices and leaves each node with a vertex range; submit then walks the resulting spans once
 * per camera. Tints travel separately: SetColor writes into a float array and sets a dirty flag,
 * and lateUpdate copies that array into the mesh. Destroy raises the bake number, which cuts off
 * nodes that callers still hold from the bake before.
 */
#include "town/map/baking/iso_backing.h"

#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_camera.h"
#include "town/map/data/ser_object.h"
#include "town/map/iso/heuristic_sorting.h"
#include "town/map/iso/isometric.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace bw {
namespace {

// A total order for the sort: a depth that is not a number is drawn last.
float sortDepth(float z) {
    // Not-a-number compares false against everything, which would break the strict ordering that
    // the sort relies on. Minus infinity ends up last in a largest-first order.
    return std::isnan(z) ? -std::numeric_limits<float>::infinity() : z;
}

// Rectangles that merely touch count as overlapping, so a span on the very edge of the view is
// still drawn.
bool overlaps(const render::RectF& a, const render::RectF& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

// Sprites cut from one atlas give the same key and can share a draw. A sprite without an image is
// keyed by its own handle, so two different placeholders do not merge, while null sprites all
// share the null key.
const void* textureKey(render::SpriteHandle sprite) {
    if (sprite && sprite->hasImage()) return sprite->texture();
    return sprite;  // a placeholder draws in its own colour; none draws plain
}

}  // namespace

// Vertices have y up and texture coordinates have y down, hence the top vertices get v = 0. A 4 by
// 2 sprite with its pivot at (0.5, 0.5) gets left = -2 and top = 1, so its corners run from (-2,
// 1) to (2, -1).
BakeSprite BakeSprite::quad(render::SpriteHandle sprite, render::Vec2 size, render::Vec2 pivot) {
    const float left = -pivot.x * size.x;
    const float top = pivot.y * size.y;  // the image's top edge, y up
    BakeSprite quad;
    quad.sprite = sprite;
    quad.vertices = {{left, top}, {left + size.x, top}, {left + size.x, top - size.y}, {left, top - size.y}};
    quad.uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    quad.triangles = {0, 1, 2, 0, 2, 3};
    return quad;
}

// Does nothing when the baker is gone, when the node comes from a bake that Destroy has ended, or
// when it has no vertices in the joined mesh. Otherwise the new colour waits in the array until
// the next flush, so tinting many nodes in one frame still costs a single copy.
void BackingNode::SetColor(render::Color color) {
    IsoBacking* backing = parent.get();
    if (!backing || backing->bake_ != bake || VerticeCount == 0) return;
    // The array holds four floats per vertex: a node with first vertex 8 and count 4 needs at
    // least 48 entries.
    if ((VerticeFirst + VerticeCount) * 4 > backing->colorsArr_.size()) return;
    for (std::size_t vertex = VerticeFirst; vertex < VerticeFirst + VerticeCount; ++vertex) {
        float* entry = &backing->colorsArr_[vertex * 4];
        entry[0] = color.r;
        entry[1] = color.g;
        entry[2] = color.b;
        entry[3] = color.a;
    }
    backing->colorsDirty_ = true;
}

void IsoBacking::onEnable() {
    // The callback captures this component, so onDisable has to remove it before the component can
    // go away.
    submitter_ =
        render::WorldRenderSystem::addSubmitter([this](render::Renderer& renderer, const render::WorldCamera& camera,
                                                       render::RectF visible) { submit(renderer, camera, visible); });
}

void IsoBacking::onDisable() {
    render::WorldRenderSystem::removeSubmitter(submitter_);
}

void IsoBacking::bakeIsoObject(SerObject& object) {
    // The baked node doubles as the mark that the object is done, which makes repeated calls for
    // one object harmless.
    if (object.bakedNode || !object.spriteName || !spriteSource) return;
    const std::optional<BakeSprite> sprite = spriteSource(*object.spriteName);
    if (!sprite) return;
    const engine::Vector3 screen = Isometric::IsoToScreen(object.position);
    const float depth = HeuristicSorting::getZCoordinate(object.sortingAnchor, object.size, object.position);
    object.bakedNode = bakeSprite(*sprite, screen.x, screen.y, depth, object.flipX, object.flipY);
}

// The returned node is shared with the baker's list. It has no vertex range until finishBaking, so
// a tint set before that is lost.
std::shared_ptr<BackingNode> IsoBacking::bakeSprite(const BakeSprite& sprite, float screenX, float screenY, float depth,
                                                    bool flipX, bool flipY) {
    auto node = std::make_shared<BackingNode>();
    node->z = depth;
    node->sprite = sprite.sprite;
    node->parent = this;
    node->bake = bake_;
    // Checked here because finishBaking reads uv by vertex number and submits the indices without
    // another test. A mesh that fails still yields a node, with empty geometry, so the caller gets
    // a handle either way.
    const bool whole = sprite.uv.size() == sprite.vertices.size() && sprite.triangles.size() % 3 == 0 &&
                       std::ranges::all_of(sprite.triangles, [&](int index) {
                           return index >= 0 && static_cast<std::size_t>(index) < sprite.vertices.size();
                       });
    if (whole) {
        const float fx = flipX ? -1.0f : 1.0f;
        const float fy = flipY ? -1.0f : 1.0f;
        node->uv = sprite.uv;
        node->vertices.reserve(sprite.vertices.size());
        for (const render::Vec2 vertex : sprite.vertices) {
            // Vertices are relative to the pivot, so a flip mirrors about the pivot and not about
            // the image's centre. With screenX 10, a vertex at x = 3 lands at 13, or at 7 when
            // flipped.
            node->vertices.push_back({screenX + fx * vertex.x, screenY + fy * vertex.y});
        }
        node->tris = sprite.triangles;
    } else {
        engine::Log::error("[IsoBacking] A sprite's mesh has indices outside its vertices; it is not drawn.");
    }
    nodes_.push_back(node);
    return node;
}

// The first sprite seen with a texture becomes the slot's reference, and finishBaking expresses
// later sprites' coordinates in that sprite's frame. Slot numbers hold until the next finish
// clears the list.
std::size_t IsoBacking::textureSlot(render::SpriteHandle sprite) {
    const void* key = textureKey(sprite);
    for (std::size_t slot = 0; slot < textures_.size(); ++slot) {
        if (textures_[slot].key == key) return slot;
    }
    textures_.push_back({key, sprite});
    return textures_.size() - 1;
}

// Rebuilds every joined array from the current nodes and resets all tints to white. The nodes give
// up their geometry at the end, so a second finish over the same nodes would join no vertices for
// them; bake them anew first.
void IsoBacking::finishBaking() {
    std::ranges::stable_sort(nodes_, std::greater{}, [](const auto& node) { return sortDepth(node->z); });
    std::size_t vertexCount = 0, indexCount = 0;
    for (const auto& node : nodes_) {
        vertexCount += node->vertices.size();
        indexCount += node->tris.size();
    }
    mesh_.clear();
    mesh_.reserve(vertexCount);
    trisArr_.clear();
    trisArr_.reserve(indexCount);
    colorsArr_.assign(vertexCount * 4, 1.0f);
    spans_.clear();
    textures_.clear();
    colorsDirty_ = false;
    for (const auto& node : nodes_) {
        const std::size_t first = mesh_.size();
        const std::size_t slot = textureSlot(node->sprite);
        // Each draw passes one sprite for a whole run, so coordinates are rewritten relative to
        // that sprite's frame and may leave 0..1. If the reference starts at x = 0 with width 64
        // and the node's frame at 128 with width 32, u = 0.5 becomes (128 + 16 - 0) / 64 = 2.25.
        render::SpriteHandle reference = textures_[slot].reference;
        const bool textured = node->sprite && node->sprite->hasImage();
        const render::RectF frame = textured ? node->sprite->textureRect() : render::RectF{0.0f, 0.0f, 1.0f, 1.0f};
        const render::RectF base = textured ? reference->textureRect() : frame;
        Span span{node->z, first, node->vertices.size(), trisArr_.size(), node->tris.size(), slot, {}};
        float left = std::numeric_limits<float>::max(), bottom = left;
        float right = std::numeric_limits<float>::lowest(), top = right;
        for (std::size_t i = 0; i < node->vertices.size(); ++i) {
            const render::Vec2 p = node->vertices[i];
            // Coordinates over the node's image, turned to coordinates over its texture slot's reference frame.
            const render::Vec2 uv{(frame.x + node->uv[i].x * frame.width - base.x) / base.width,
                                  (frame.y + node->uv[i].y * frame.height - base.y) / base.height};
            mesh_.push_back({p, uv, render::Color::white()});
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
        // World y points up, so the rectangle's y holds the lowest edge. An empty node gets an
        // empty rectangle instead of the extreme start values.
        span.bounds =
            node->vertices.empty() ? render::RectF{} : render::RectF{left, bottom, right - left, top - bottom};
        // Node indices start at zero and are shifted to the joined mesh: with first = 8, the
        // triangle 0, 1, 2 becomes 8, 9, 10.
        for (const int index : node->tris) trisArr_.push_back(index + static_cast<int>(first));
        spans_.push_back(span);
        node->VerticeFirst = first;
        node->VerticeCount = node->vertices.size();
        node->uv = {};
        node->vertices = {};
        node->tris = {};
    }
}

// Vertices stay in the baked space and submit adds this offset, so a move needs no new finish. The
// transform's z is kept; draw order comes from the spans' depths.
void IsoBacking::updatePosition(render::Vec2 position) {
    const engine::Vector3 now = transform().position();
    transform().setPosition({position.x, position.y, now.z});
}

void IsoBacking::Destroy() {
    // What was drawn stays on screen until the next finish; tints of the old nodes are ignored.
    nodes_.clear();
    colorsArr_.clear();
    colorsDirty_ = false;
    // Nodes hold the number they were baked under, so after this step SetColor on an old node
    // returns early and cannot write into the next bake's colours.
    ++bake_;
}

void IsoBacking::lateUpdate() {
    flushColours();
}

void IsoBacking::flushColours() {
    if (!colorsDirty_) return;
    // Cleared before the copy; the counter below therefore rises once per batch of tints, not once
    // per tint.
    colorsDirty_ = false;
    const std::size_t count = std::min(mesh_.size(), colorsArr_.size() / 4);
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        const float* entry = &colorsArr_[vertex * 4];
        mesh_[vertex].color = {entry[0], entry[1], entry[2], entry[3]};
    }
    ++colourUploads_;
}

// Both the spans and the live depths run from far to near, so one pass with two cursors merges
// them. A live sprite counts even when it lies outside the view, and then it still splits a run.
void IsoBacking::submit(render::Renderer& renderer, const render::WorldCamera& camera, render::RectF visible) {
    if (spans_.empty() || !isActiveAndEnabled() || !camera.drawsLayer(layer)) return;
    liveDepths_.clear();
    for (const render::SpriteRenderer* sprite : render::SpriteRenderer::all()) {
        if (sprite->isActiveAndEnabled() && camera.drawsLayer(sprite->layer)) {
            liveDepths_.push_back(sprite->transform().position().z);
        }
    }
    std::ranges::sort(liveDepths_, std::greater{});

    const engine::Vector3 offset = transform().position();
    const render::Transform2D previousView = renderer.view();
    renderer.setView(previousView.then(render::Transform2D::translation(offset.x, offset.y)));
    // The view is moved into the mesh's own space, so the span bounds can be compared without
    // shifting each of them.
    const render::RectF view{visible.x - offset.x, visible.y - offset.y, visible.width, visible.height};

    // A run: spans in view, of one texture, with the same live sprites drawn before them.
    std::size_t runStart = 0, runEnd = 0, runLive = 0;
    std::size_t live = 0;
    const auto flush = [&] {
        if (runEnd > runStart) {
            emitRun(renderer, runStart, runEnd, {camera.drawOrder, -spans_[runStart].z, 0.0f}, view);
        }
        runStart = runEnd;
    };
    // Spans at depths 9, 8, 5, 4 of one texture with a live sprite at 6: the first two see live =
    // 0, the others live = 1, which gives two draws keyed by -9 and -5. A live sprite at exactly a
    // span's depth counts as lying before it.
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        const Span& span = spans_[i];
        while (live < liveDepths_.size() && liveDepths_[live] >= span.z) ++live;
        const bool shown = span.vertexCount > 0 && overlaps(span.bounds, view);
        // A run must be unbroken, because emitRun sends everything between its first and last
        // span. A span out of view therefore ends the run.
        const bool joins =
            runEnd > runStart && runEnd == i && live == runLive && spans_[runStart].texture == span.texture;
        if (!joins) {
            flush();
            runStart = runEnd = i;
            runLive = live;
        }
        if (shown) {
            runEnd = i + 1;
        } else {
            flush();
            runStart = runEnd = i + 1;
        }
    }
    flush();
    renderer.setView(previousView);
}

// Relies on finishBaking having stored vertices and indices in span order, so that a run is one
// unbroken slice of both arrays. The range is [first, end) and must not be empty.
void IsoBacking::emitRun(render::Renderer& renderer, std::size_t first, std::size_t end, const render::SortKey& key,
                         const std::optional<render::RectF>& clip) {
    const Span& head = spans_[first];
    const Span& tail = spans_[end - 1];
    const std::size_t firstVertex = head.firstVertex;
    const std::size_t vertexEnd = tail.firstVertex + tail.vertexCount;
    render::MeshDraw draw;
    draw.sprite = textures_[head.texture].reference;
    draw.vertices = std::span<const render::MeshVertex>(mesh_.data() + firstVertex, vertexEnd - firstVertex);
    draw.indices =
        std::span<const int>(trisArr_).subspan(head.firstIndex, tail.firstIndex + tail.indexCount - head.firstIndex);
    // The indices still count from the start of the joined mesh while the vertices passed begin at
    // firstVertex; this base tells the renderer the difference.
    draw.indexBase = static_cast<int>(firstVertex);
    draw.color = render::Color::white();
    draw.key = key;
    draw.clip = clip;
    renderer.drawMesh(draw);
}

}  // namespace bw
