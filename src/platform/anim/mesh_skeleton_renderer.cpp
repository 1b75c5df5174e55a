/*
 * Plays a skeleton clip on an armature and draws the pose as a mesh of quads. updateActiveClip()
 * brings the armature, texture and clip name in line with the active clip, and playCurrentClip()
 * starts a counted or endless play. update() then advances the clock and lets playClipIfRequired()
 * begin further rounds after their pauses. lateUpdate() rebuilds the mesh only while isChanged is
 * set. A finish callback is answered once, whether its play ends, is replaced or is cut off by the
 * object's destruction.
 */
#include "platform/anim/mesh_skeleton_renderer.h"

#include <cmath>
#include <deque>

#include <fmt/format.h>

#include "platform/anim/skeleton_file.h"
#include "platform/anim/skeleton_slots.h"
#include "platform/anim/ui_skeleton_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/render/mesh_renderer.h"

namespace bw::anim {

namespace {

// A deque keeps references to its other elements valid through push_back and pop_front, so a
// buffer handed out by indexBuffer() stays usable until it is itself dropped from the cache.
std::deque<std::vector<int>>& indexBuffers() {
    static std::deque<std::vector<int>> buffers;  // Cache of constant data: index buffers by vertex count.
    return buffers;
}

}  // namespace

const std::vector<int>& MeshSkeletonRenderer::indexBuffer(int vertexCount) {
    // Four vertices make a quad and need six indices: 8 vertices give 8 + 4 = 12, enough for two
    // quads.
    const std::size_t length = static_cast<std::size_t>((vertexCount & ~1) + vertexCount / 2);
    auto& buffers = indexBuffers();
    for (const std::vector<int>& buffer : buffers)
        if (buffer.size() == length) return buffer;
    std::vector<int> buffer;
    buffer.reserve(length);
    for (int k = 0; buffer.size() < length; ++k) {
        // Quad k covers the vertices 4k to 4k + 3 as two triangles; quad 1 gives 4, 5, 6 and 6, 7,
        // 4.
        for (const int corner : {0, 1, 2, 2, 3, 0})
            if (buffer.size() < length) buffer.push_back(4 * k + corner);
    }
    // The buffer added first is dropped first; being found again does not extend its stay.
    if (buffers.size() > static_cast<std::size_t>(maxIndexBufferCache)) buffers.pop_front();
    buffers.push_back(std::move(buffer));
    return buffers.back();
}

std::size_t MeshSkeletonRenderer::cachedIndexBufferCount() {
    return indexBuffers().size();
}

float MeshSkeletonRenderer::randomPause() const {
    if (!activeClip) return 0.0f;
    return engine::Engine::current().random().range(activeClip->minPause, activeClip->maxPause);
}

void MeshSkeletonRenderer::awake() {
    updateActiveClip();
    // Forced, so that the first lateUpdate() adds the mesh components even without a clip.
    isChanged = true;
    remainingPause = randomPause();
}

void MeshSkeletonRenderer::setNewClip(const std::optional<SkeletonClip>& clip) {
    // An equal clip keeps the armature and pose; restarting it is the work of playCurrentClip().
    if (clip == activeClip) return;
    activeClip = clip;
    updateActiveClip();
}

void MeshSkeletonRenderer::updateActiveClip() {
    std::shared_ptr<SkeletonFile> file = activeClip ? activeClip->parentFile() : nullptr;
    // Nothing can be shown without a file and a clip name. The emptied texture makes rebuildMesh()
    // leave the mesh empty, while the armature is kept for a later clip.
    if (!activeClip || !file || activeClip->clipName.empty()) {
        if (!renderedTexture.empty() || !renderedClipName.empty()) isChanged = true;
        renderedTexture.clear();
        renderedClipName.clear();
        activeAnimationState = nullptr;
        return;
    }
    // Clips that share armature data reuse the armature; other data forces a new one.
    if (!renderedArmature || renderedArmature->armatureData() != file->armatureData()) {
        destroyArmature();
        NativeSlotCreator creator;
        renderedArmature = UISkeletonManager::buildArmature(*file, *this, creator);
        if (!renderedArmature) engine::Log::warning("Failed to create Armature");
        isChanged = true;
    }
    if (!renderedArmature) {
        renderedClipName.clear();
        activeAnimationState = nullptr;
    } else if (activeClip->clipName != renderedClipName) {
        renderedClipName = activeClip->clipName;
        activeAnimationState = renderedArmature->animation().play(renderedClipName, -1);
        // Stopped at once, because playClipIfRequired() starts a round only while no animation is
        // playing.
        renderedArmature->animation().stop();
    }
    if (file->texture() != renderedTexture) {
        renderedTexture = file->texture();
        isChanged = true;
    }
}

void MeshSkeletonRenderer::lazyPlay(const SkeletonClip& clip, std::function<void()> callback) {
    lazyPlayClipMultipleTimes(clip, 1, std::move(callback));
}

void MeshSkeletonRenderer::lazyPlayClipMultipleTimes(const SkeletonClip& clip, int times,
                                                     std::function<void()> callback) {
    setNewClip(clip);
    // A count below 1 still plays once.
    playCurrentClip(std::max(times, 1), std::move(callback));
}

void MeshSkeletonRenderer::lazyPlayInfiniteClip(const SkeletonClip& clip) {
    if (!SkeletonClip::isValid(clip)) return;
    setNewClip(clip);
    playCurrentClip(1, nullptr);
    // Set after playCurrentClip(), which clears it. This endless play is a chain of single rounds:
    // the end of each one calls this method again.
    repeatsEndlessly_ = true;
}

void MeshSkeletonRenderer::playInfiniteCurrentClip() {
    playCurrentClip(1, nullptr);
    // Also set after the call that clears it. While it is set, update() keeps asking for a round
    // whatever the count, so a clip set later starts by itself.
    isInfinitePlayMode = true;
}

void MeshSkeletonRenderer::playCurrentClip(int times, std::function<void()> callback) {
    isInfinitePlayMode = false;
    repeatsEndlessly_ = false;
    remainingPause = randomPause();
    isPlaying = false;
    if (renderedArmature) renderedArmature->animation().stop();
    // A replaced play still answers its caller, once the new play is in place.
    std::function<void()> replaced = std::exchange(finishCallback, std::move(callback));
    // Set before the old callback runs, since that callback may start yet another play on this
    // renderer.
    remainingTimes = times;
    if (replaced) replaced();
    if (renderedClipName.empty() || !renderedArmature) {
        // Nothing can run: the play ends at once.
        remainingTimes = 0;
        if (std::function<void()> done = std::exchange(finishCallback, nullptr)) done();
        return;
    }
    // The first round can begin within this call, when its pause is no longer than the current
    // frame.
    playClipIfRequired(engine::Engine::current().time().unscaledDeltaTime());
}

void MeshSkeletonRenderer::playClipIfRequired(float frameTime) {
    if (activeAnimationState && activeAnimationState->isPlaying()) return;
    std::function<void()> finished;
    bool repeat = false;
    // isPlaying still set while the animation has stopped means that a round has just ended.
    if (isPlaying) {
        remainingPause = randomPause();
        isPlaying = false;
        // The count drops when a round starts. With two rounds, the first start leaves 1, so its
        // end does not finish the play; the second leaves 0, and its end takes the callback.
        if (remainingTimes <= 0) {
            finished = std::exchange(finishCallback, nullptr);
            repeat = repeatsEndlessly_;
        }
    }
    remainingPause -= frameTime;
    if ((isInfinitePlayMode || remainingTimes >= 1) && remainingPause <= 0.0f && !renderedClipName.empty() &&
        renderedArmature) {
        remainingTimes = std::max(0, remainingTimes - 1);
        activeAnimationState = renderedArmature->animation().play(renderedClipName, 1);
        isPlaying = true;
    }
    // Called last, with the next state already settled, because the callback may start a new play.
    if (finished) finished();
    if (repeat && activeClip) lazyPlayInfiniteClip(*activeClip);
}

void MeshSkeletonRenderer::update() {
    engine::Time& time = engine::Engine::current().time();
    if (isPlaying && renderedArmature) {
        // The clip advances by deltaTime times timeScale but pauses count unscaled time, so
        // timeScale changes the speed of a clip and not the length of a pause.
        renderedArmature->runtime()->clock().advanceTime(time.deltaTime() * timeScale);
        playClipIfRequired(time.unscaledDeltaTime());
    } else if (isInfinitePlayMode || remainingTimes >= 1) {
        playClipIfRequired(time.unscaledDeltaTime());
    }
}

void MeshSkeletonRenderer::lateUpdate() {
    if (!isChanged) return;
    auto* filter = gameObject().getComponent<render::MeshFilter>();
    // The first pass only creates the components and leaves isChanged set, so the mesh is filled
    // by the next lateUpdate().
    if (!filter) {
        filter = gameObject().addComponent<render::MeshFilter>();
        filter->mesh = std::make_shared<render::Mesh>();
        gameObject().addComponent<render::MeshRenderer>()->mainTexture = renderedTexture;
        return;
    }
    rebuildMesh();
    if (auto* meshRenderer = gameObject().getComponent<render::MeshRenderer>())
        meshRenderer->mainTexture = renderedTexture;
}

void MeshSkeletonRenderer::rebuildMesh() {
    auto* filter = gameObject().getComponent<render::MeshFilter>();
    if (!filter->mesh) filter->mesh = std::make_shared<render::Mesh>();
    render::Mesh& mesh = *filter->mesh;
    // Cleared even when nothing can be drawn, so the previous pose does not stay on screen.
    mesh.clear();
    bool drawable = renderedArmature && !renderedTexture.empty();
    if (drawable) {
        const engine::Vector3 scale = transform().localScale();
        if (std::fabs(width - scale.x) > 0.001f || std::fabs(height - scale.y) > 0.001f) {
            // The smaller ratio fits both sides and keeps the proportions: width 200 and height
            // 300 at a local scale of (1, 2) give 200 and 150, so s is 150.
            const float s = std::min(width / scale.x, height / scale.y);
            // A zero or negative scale can turn the ratio into infinity, NaN or a value not above
            // 0. The warning is given once per renderer, however often the mesh is rebuilt.
            if (!std::isfinite(s) || s <= 0.0f) {
                if (!loggedBadScale_)
                    engine::Log::warning(fmt::format("[MeshSkeletonRenderer] {} has a zero scale: nothing is drawn",
                                                     gameObject().name()));
                loggedBadScale_ = true;
                drawable = false;
            } else {
                // The mesh lies in the object's own space: only the size changes.
                finalTransform = engine::AffineTransform::fromTranslationRotationScale({}, {}, {s, s, s});
            }
        }
    }
    if (drawable) {
        for (rt::Slot* runtimeSlot : renderedArmature->slots()) {
            auto* slot = dynamic_cast<NativeSlot*>(runtimeSlot);
            if (!slot || !slot->hasDrawing()) continue;
            const engine::AffineTransform m = finalTransform * slot->getLocalTransformMatrix();
            // One index reads all three lists, so the UVs and colours must be as long as the
            // vertices. Each slot must also add whole quads of four, or the shared index pattern
            // would run out of step for the slots after it.
            for (std::size_t i = 0; i < slot->finalVertices.size(); ++i) {
                mesh.vertices.push_back(m.apply(slot->finalVertices[i]));
                mesh.uv.push_back(slot->finalUvs[i]);
                const render::Rgba8 c = slot->finalColors[i];
                mesh.colors.push_back(render::Color::fromBytes(c.r, c.g, c.b, c.a) * color);
            }
        }
    }
    mesh.triangles = indexBuffer(static_cast<int>(mesh.vertices.size()));
    mesh.recalculateBounds();
    isChanged = false;
}

void MeshSkeletonRenderer::destroyArmature() {
    if (!renderedArmature) return;
    // The fields are emptied before the manager destroys the armature, so nothing reached from
    // there finds it through this renderer. The animation state came from the armature and is
    // dropped with it.
    rt::Armature* armature = std::exchange(renderedArmature, nullptr);
    activeAnimationState = nullptr;
    UISkeletonManager::destroyArmature(armature);
}

void MeshSkeletonRenderer::onDestroy() {
    destroyArmature();
    // The play is cleared before the callback below, which therefore finds nothing running.
    remainingTimes = 0;
    isPlaying = false;
    // A play still pending answers its caller once; an endless play has none.
    if (std::function<void()> pending = std::exchange(finishCallback, nullptr)) pending();
}

}  // namespace bw::anim
