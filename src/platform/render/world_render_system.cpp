/*
 * Turns the scene into draw calls once per draw phase. The hook set in the constructor runs
 * drawCameras, which takes the active cameras in order and passes each to submit, directly for the
 * screen or through renderIntoTarget for a texture. submit sets the camera's view, then queues its
 * background, sprites, meshes and the registered submitters' content. Draw order comes from the
 * sort keys rather than from the order of these calls. The submitter registry is shared and
 * independent of the system, so content can register before one exists.
 */
#include "platform/render/world_render_system.h"

#include "platform/engine/transform.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace bw::render {
namespace {

WorldRenderSystem*& currentSystem() {
    static WorldRenderSystem* system = nullptr;  // current(): the one alive, from its construction to its destruction.
    return system;
}

struct Submitter {
    WorldRenderSystem::SubmitterId id;
    WorldRenderSystem::WorldSubmitter run;
};
std::vector<Submitter>& submitters() {
    static std::vector<Submitter> list;  // Registry: each owner removes its submitter.
    return list;
}
WorldRenderSystem::SubmitterId& nextSubmitterId() {
    static WorldRenderSystem::SubmitterId next = 1;  // Ids are never reused.
    return next;
}

// Returns a new list, so cameras made or switched off while the pass runs only count from the next
// pass. The pointers are not owned: a camera in the list must live until the pass ends.
std::vector<WorldCamera*> activeCamerasInOrder() {
    std::vector<WorldCamera*> cameras;
    for (WorldCamera* camera : WorldCamera::all()) {
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    }
    // The sort is stable, so cameras with equal drawOrder keep their creation order.
    std::ranges::stable_sort(cameras, {}, &WorldCamera::drawOrder);
    return cameras;
}

// The world rectangle a projection shows.
RectF visibleWorld(const OrthographicCamera& projection) {
    // World y runs up while pixel y runs down, so the two corners can come in either order.
    // Corners (-8, 5) and (8, -5) give x -8, y -5, width 16 and height 10.
    const RectF pixels = projection.viewport();
    const Vec2 a = projection.screenToWorld({pixels.x, pixels.y});
    const Vec2 b = projection.screenToWorld({pixels.right(), pixels.bottom()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The length of the image of a unit step along a local axis.
float axisScale(const engine::AffineTransform& world, int axis) {
    // Takes the length of one column of the matrix, which rotation does not change: a quarter turn
    // with scale 2 has the x column (0, 2), giving 2.
    return std::hypot(world.linear[0][axis], world.linear[1][axis]);
}

}  // namespace

WorldRenderSystem::WorldRenderSystem(engine::Engine& engine, Renderer& renderer, WorldFrameEnd frameEnd)
    : engine_(engine), renderer_(renderer), frameEnd_(frameEnd) {
    // Throwing before anything is registered leaves the existing system in place, since the
    // destructor does not run for a failed construction.
    if (currentSystem()) throw std::logic_error("Only one world render system may exist at a time.");
    currentSystem() = this;
    drawHook_ = engine_.addPhaseHook(engine::FramePhase::Draw, [this] { drawCameras(); });
}

WorldRenderSystem::~WorldRenderSystem() {
    // The hook captures `this`, so it must be gone before the object is.
    engine_.removePhaseHook(drawHook_);
    currentSystem() = nullptr;
}

WorldRenderSystem* WorldRenderSystem::tryCurrent() {
    return currentSystem();
}

WorldRenderSystem::SubmitterId WorldRenderSystem::addSubmitter(WorldSubmitter submitter) {
    const SubmitterId id = nextSubmitterId()++;
    submitters().push_back({id, std::move(submitter)});
    return id;
}

void WorldRenderSystem::removeSubmitter(SubmitterId id) {
    std::erase_if(submitters(), [id](const Submitter& entry) { return entry.id == id; });
}

void WorldRenderSystem::drawCameras() {
    // Each submit replaces the renderer's view; it is put back at the end so that later draw hooks
    // find the one they had.
    const Transform2D previousView = renderer_.view();
    bool backgroundSet = false;
    for (WorldCamera* camera : activeCamerasInOrder()) {
        if (camera->targetTexture()) {
            renderIntoTarget(*camera);
        } else {
            // Only the first solid screen camera sets the scene's background; the later ones still
            // paint their own rectangle in submit.
            if (!backgroundSet && camera->clearFlags == CameraClearFlags::SolidColor) {
                renderer_.setSceneBackground(camera->backgroundColor);
                backgroundSet = true;
            }
            submit(*camera, renderer_.screenSize());
        }
        camera->notifyRendered();
    }
    renderer_.setView(previousView);
    if (frameEnd_ == WorldFrameEnd::FlushAndPresent) {
        renderer_.flush();
        renderer_.present();
    }
}

void WorldRenderSystem::renderIntoTarget(WorldCamera& camera) {
    RenderTexture& target = *camera.targetTexture();
    SDL_Renderer* sdl = renderer_.backend().sdlRenderer();
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, target.sdlTexture());
    submit(camera, target.size());
    // Flushes while the texture is still the target; after the switch back, the queued draws would
    // land in the previous target.
    renderer_.flush();
    SDL_SetRenderTarget(sdl, previous);
}

void WorldRenderSystem::submit(const WorldCamera& camera, PixelSize targetSize) {
    const OrthographicCamera projection = camera.projection(targetSize);
    renderer_.setView(projection.viewTransform());
    const RectF visible = visibleWorld(projection);
    // The clear is a coloured rectangle over the visible world, so it covers only this camera's
    // viewport. The lowest float in its key puts it behind everything else of the same drawOrder.
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        SpriteDraw background;
        background.position = {visible.x + visible.width / 2.0f, visible.y + visible.height / 2.0f};
        background.size = {visible.width, visible.height};
        background.color = camera.backgroundColor;
        background.key = {camera.drawOrder, std::numeric_limits<float>::lowest(), 0.0f};
        renderer_.drawSprite(background);
    }
    for (const SpriteRenderer* sprite : SpriteRenderer::all()) {
        if (!sprite->isActiveAndEnabled() || !camera.drawsLayer(sprite->layer)) continue;
        const engine::AffineTransform world = sprite->transform().localToWorld();
        SpriteDraw item;
        item.sprite = sprite->spriteName.empty() ? nullptr : renderer_.sprites().sprite(sprite->spriteName);
        item.position = {world.translation.x, world.translation.y};
        item.size = {sprite->size.x * axisScale(world, 0), sprite->size.y * axisScale(world, 1)};
        item.flipX = sprite->flipX;
        item.flipY = sprite->flipY;
        item.color = sprite->color;
        // Negating z makes greater z sort nearer the background: z 3 gives -3, before the -1 of z
        // 1.
        item.key = {camera.drawOrder, -world.translation.z, 0.0f};
        // Clipping to the visible rectangle keeps a sprite at the edge from spilling out of a
        // viewport that fills just part of the target.
        item.clip = visible;
        renderer_.drawSprite(item);
    }
    std::vector<MeshVertex> vertices;
    for (const MeshRenderer* meshRenderer : MeshRenderer::all()) {
        if (!meshRenderer->isActiveAndEnabled() || !camera.drawsLayer(meshRenderer->layer)) continue;
        const auto* filter = meshRenderer->gameObject().getComponent<MeshFilter>();
        const Mesh* mesh = filter ? filter->mesh.get() : nullptr;
        // The loop below indexes uv and colors by vertex number, so a mesh whose arrays differ in
        // length is skipped.
        if (!mesh || mesh->triangles.empty() || mesh->uv.size() != mesh->vertices.size() ||
            mesh->colors.size() != mesh->vertices.size())
            continue;
        const engine::AffineTransform world = meshRenderer->transform().localToWorld();
        vertices.clear();
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            // Vertices go to world space here and lose their z; the whole mesh sorts by its
            // object's z, in the same key form as the sprites.
            const engine::Vector3 p = world.apply(mesh->vertices[i]);
            vertices.push_back({{p.x, p.y}, mesh->uv[i], mesh->colors[i]});
        }
        MeshDraw item;
        item.sprite =
            meshRenderer->mainTexture.empty() ? nullptr : renderer_.sprites().sprite(meshRenderer->mainTexture);
        item.vertices = vertices;
        item.indices = mesh->triangles;
        item.color = Color::white();
        item.key = {camera.drawOrder, -world.translation.z, 0.0f};
        item.clip = visible;
        renderer_.drawMesh(item);
    }
    // Works on a copy because a submitter may add or remove entries while it runs. One added now
    // first runs at the next submit, and one removed now still runs in this one.
    const std::vector<Submitter> due = submitters();
    for (const Submitter& entry : due) entry.run(renderer_, camera, visible);
}

}  // namespace bw::render
