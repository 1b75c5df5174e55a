#pragma once

#include "platform/render/draw_items.h"
#include "platform/render/font_library.h"
#include "platform/render/image.h"
#include "platform/render/placeholder.h"
#include "platform/render/render_backend.h"
#include "platform/render/sprite_library.h"
#include "platform/render/texture_atlas.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace bw::render {

// How untextured opaque items are drawn when batching.
enum class PlainDrawing {
    Auto,        // from the atlas where SDL draws accelerated, untextured on its software renderer
    Untextured,  // fastest on SDL's software renderer, which fills 2 to 5 times faster than it samples
    FromAtlas,   // from an atlas page's white block, in that page's draw calls: fewer calls, the same pixels
};

struct RendererOptions {
    std::filesystem::path spriteRoot;
    FontOptions fonts;
    Color clearColor = Color::black();
    // Off: printed lines get textures of their own and every item its own draw call. The picture is the same;
    // it is there to check that.
    bool batching = true;
    PlainDrawing plainDrawing = PlainDrawing::Auto;
};

struct FrameStats {
    std::size_t commands = 0;   // quads, meshes and printed lines submitted
    std::size_t culled = 0;     // of those, wholly outside the target or their clip: not handed to SDL
    std::size_t drawCalls = 0;  // geometry calls to the back end: one per texture and clip batch
    std::size_t triangles = 0;  // in those calls
};

class Placement;

// Collects a frame's draw items and draws them as triangles through the back end.
// Per frame: set a view, submit items, flush, present. Items of one texture and clip share a draw call; an
// item is moved ahead of others in draw order only past items whose pixels it cannot touch. Untextured opaque
// items may sample the white block of an atlas page, sharing the draw calls of that page (see PlainDrawing).
// Items that touch no pixel of the target current at the flush are left out.
class Renderer {
public:
    Renderer(std::unique_ptr<RenderBackend> backend, RendererOptions options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    RenderBackend& backend() const { return *backend_; }
    // The whole output, pixels and all.
    PixelSize outputSize() const { return backend_->outputSize(); }
    // The part of the output the frame is drawn into (pixels, y down; see setScreenArea) and its size: the
    // screen as views, clips and touches see it.
    SDL_Rect screenArea() const;
    PixelSize screenSize() const {
        const SDL_Rect area = screenArea();
        return {area.w, area.h};
    }
    SpriteLibrary& sprites() { return sprites_; }
    FontLibrary& fonts() { return fonts_; }

    void setClearColor(Color color) { clearColor_ = color; }
    // The colour the next flush onto the screen clears with instead of the clear colour: a scene's background,
    // which also fills the margins outside the screen area.
    void setSceneBackground(Color color) { sceneBackground_ = color; }
    // Flushes onto the screen draw into this part of the output: views, clips and the culling of items count
    // from its top-left corner, and the rest of the output only gets cleared. None: the whole output. Flushes
    // into other targets (render textures) use all of theirs. Clamped to the output.
    void setScreenArea(std::optional<SDL_Rect> area) { screenArea_ = area; }
    // Off: a flush onto the screen draws nothing and leaves its pixels as they were, for frames nobody reads;
    // the queue is emptied and counted as usual. Flushes into other targets still draw.
    void setDrawsFrames(bool draws) { drawsFrames_ = draws; }
    // Maps the view units of items submitted from now on to screen pixels (identity: pixels, y down).
    // OrthographicCamera::viewTransform gives a camera's.
    void setView(const Transform2D& view) { view_ = view; }
    const Transform2D& view() const { return view_; }

    void drawSprite(const SpriteDraw& item);
    // Throws std::invalid_argument for an index outside the vertices or a vertex count that is not whole
    // triangles.
    void drawMesh(const MeshDraw& item);
    void drawText(const TextDraw& item);

    // Clears the target, draws everything submitted since the last flush sorted stably by key, and empties
    // the queue.
    void flush();
    void present() { backend_->present(); }
    FrameStats lastFrameStats() const { return stats_; }

    // What the target holds now: after flush and before present.
    Image readPixels() const;
    bool saveScreenshot(const std::filesystem::path& path) const { return readPixels().savePng(path); }

private:
    // Pixels a command may touch, as a half-open box; empty when it touches none.
    struct PixelBox {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool empty() const { return right <= left || bottom <= top; }
    };
    // Beyond this, coordinates count as touching everything.
    static constexpr float kFarPixels = 1.0e7f;
    // The extent of a command's screen points, gathered as they are written.
    struct ScreenBounds {
        float left = kFarPixels;
        float top = kFarPixels;
        float right = -kFarPixels;
        float bottom = -kFarPixels;
        float probe = 0.0f;  // stays 0 unless a coordinate is infinite or not a number

        void add(float x, float y) {
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
            probe += (x - x) + (y - y);
        }
        // A point lies at kFarPixels or beyond, or is not a number.
        bool far() const {
            return !(probe == 0.0f) || left <= -kFarPixels || top <= -kFarPixels || right >= kFarPixels ||
                   bottom >= kFarPixels;
        }
    };
    struct Command {
        SortKey key;
        SDL_Texture* texture = nullptr;
        // Untextured and opaque, with the white block's texture coordinates: may draw with any atlas page.
        bool plain = false;
        std::optional<SDL_Rect> clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        ScreenBounds bounds;
        PixelBox box;
        std::size_t batch = 0;
    };
    struct TextBlock {
        std::string_view text;
        TextStyle style;
        Vec2 anchor;
        Vec2 pivot;
        float maxWidth = 0.0f;
        TextAlign align = TextAlign::Left;
    };
    // In screen pixels; none: not clipped.
    using ScreenClip = std::optional<SDL_Rect>;

    ScreenClip screenClip(const std::optional<RectF>& clip) const;
    static bool hidesEverything(const ScreenClip& clip) { return clip && (clip->w <= 0 || clip->h <= 0); }
    void pushQuad(SDL_Texture* texture, const Placement& placement, const RectF& box, const RectF& uv, Color color,
                  const SortKey& key, const ScreenClip& clip);
    void drawPlaceholder(const SpriteDraw& item, const Placement& placement, const RectF& box, const ScreenClip& clip);
    void pushText(const TextBlock& block, const Placement& placement, Color color, const SortKey& key,
                  const ScreenClip& clip);
    Command& beginCommand(SDL_Texture* texture, const SortKey& key, const ScreenClip& clip);
    // Room for `count` more vertices of the current command.
    SDL_Vertex* appendVertices(std::size_t count);
    // Ends an untextured command whose vertices are all pushed: opaque, it is made plain.
    void endUntextured(Command& command);
    PixelBox pixelBox(const Command& command) const;
    PixelBox targetBox(bool onScreen) const;
    // Empties the queue without drawing it.
    void discardQueue();
    // Sets each sorted command's batch; returns how many batches there are.
    std::size_t assignBatches();
    void drawBatch(std::size_t first, std::size_t end);

    std::unique_ptr<RenderBackend> backend_;
    bool batching_;
    bool plainFromAtlas_;
    TextureAtlas atlas_;
    SpriteLibrary sprites_;
    FontLibrary fonts_;
    Color clearColor_;
    std::optional<Color> sceneBackground_;
    // The target the output shows: none for a window, the frame's texture headless.
    SDL_Texture* screenTarget_;
    std::optional<SDL_Rect> screenArea_;
    bool drawsFrames_ = true;
    Transform2D view_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Command> commands_;
    std::vector<Command> batched_;
    std::vector<int> lastBatchAt_;  // per grid cell: the latest batch drawing there, -1 for none
    struct BatchGroup {
        SDL_Texture* texture;
        std::optional<SDL_Rect> clip;
        bool takesPlain;                   // untextured or an atlas page
        std::vector<std::size_t> batches;  // ascending
    };
    std::vector<BatchGroup> groups_;
    std::vector<std::size_t> batchSizes_;
    std::vector<GeometryPart> parts_;
    Triangles placeholderShape_;
    FrameStats stats_;
};

}  // namespace bw::render
