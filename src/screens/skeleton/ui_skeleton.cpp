/*
 * Plays skeleton clips from baked frames instead of posing bones during playback. Choosing a clip
 * fetches its frames from a shared storage, or builds an armature once and records it step by
 * step. update then moves a frame index and counts rounds and pauses, while draw turns the current
 * frame into a mesh in two stages: fill fits it into the widget, and buildWorldMesh places it in
 * the world. Dirty flags link these stages, so a change to what is shown has to set the matching
 * one.
 */
#include "screens/skeleton/ui_skeleton.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/anim/runtime/skeleton_data.h"
#include "platform/anim/skeleton_file.h"
#include "platform/anim/skeleton_slots.h"
#include "platform/anim/ui_skeleton_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/render/renderer.h"
#include "platform/ui/world_placement.h"

namespace bw {

namespace {

// Rounds to the nearest whole frame, so 1.6 frame times count as 2 and 0.4 as none.
int nearestFrames(float seconds) {
    return static_cast<int>(std::lround(seconds / UISkeleton::FRAME_TIME));
}

}  // namespace

// Zero without a clip, otherwise a random value within the clip's own pause limits.
float UISkeleton::randomPause() const {
    if (!activeClip_) return 0.0f;
    return engine::Engine::current().random().range(activeClip_->minPause, activeClip_->maxPause);
}

void UISkeleton::awake() {
    // Sets up the flip matrix that fill multiplies in, before anything is drawn.
    setCurrentFlip(flip_);
    updateActiveClip();
    remainingPause_ = randomPause();
    redrawNeeded_ = true;
}

void UISkeleton::init() {
    stopActiveClip();
    firstFrameLoaded_ = false;
    remainingPause_ = randomPause();
    redrawNeeded_ = true;
}

void UISkeleton::setNewClip(std::optional<anim::SkeletonClip> clip) {
    // Choosing the same clip again keeps its frames and the playback state.
    if (clip == activeClip_) return;
    activeClip_ = std::move(clip);
    updateActiveClip();
}

void UISkeleton::updateActiveClip() {
    std::shared_ptr<anim::SkeletonFile> file = activeClip_ ? activeClip_->parentFile() : nullptr;
    // Nothing can be drawn without a file or a clip name. Clearing the texture makes fill and draw
    // leave early, and the play is stopped, which answers its callback.
    if (!activeClip_ || !file || activeClip_->clipName.empty()) {
        if (!renderedTexture_.empty()) redrawNeeded_ = true;
        renderedTexture_.clear();
        clipCache_.reset();
        stopActiveClip();
        return;
    }
    // An empty frame, so that the old clip's picture does not stay on if the new one has no
    // frames.
    mOriginalFrame_ = std::make_shared<UISkeletonFrameCache>();
    clipCache_ = createClipCache();
    refreshTexture();
    redrawNeeded_ = true;
}

void UISkeleton::refreshTexture() {
    std::shared_ptr<anim::SkeletonFile> file = activeClip_ ? activeClip_->parentFile() : nullptr;
    if (!file) return;
    if (file->texture() != renderedTexture_) {
        renderedTexture_ = file->texture();
        redrawNeeded_ = true;
    }
    const anim::rt::ArmatureData* data = file->armatureData();
    const anim::rt::Canvas* canvas = data ? data->canvas.get() : nullptr;
    // A missing canvas becomes a zero size, which fill detects as unusable.
    canvasXY_ = canvas ? render::Vec2{canvas->x, canvas->y} : render::Vec2{};
    canvasSize_ = canvas ? render::Vec2{canvas->width, canvas->height} : render::Vec2{};
    // The new clip may have another canvas at the same widget size, so the fit has to be computed
    // again.
    canvasDirty_ = true;
}

// Rebuilds the armature and texture of the current clip; the baked frames are left as they are.
void UISkeleton::refreshSkeletonAssets() {
    destroyArmature();
    std::shared_ptr<anim::SkeletonFile> file = activeClip_ ? activeClip_->parentFile() : nullptr;
    if (file) {
        anim::UISlotCreator creator;
        renderedArmature_ = anim::UISkeletonManager::buildArmature(*file, *this, creator);
    }
    refreshTexture();
}

// Needs an active clip with a parent file, which updateActiveClip has checked. Frames are stored
// by clip, so a second widget with the same clip gets them without building an armature.
std::shared_ptr<UISkeletonClipCache> UISkeleton::createClipCache() {
    if (std::shared_ptr<UISkeletonClipCache> cached = UISkeletonCacheStorage::Instance().getClipCache(*activeClip_))
        return cached;
    std::shared_ptr<anim::SkeletonFile> file = activeClip_->parentFile();
    destroyArmature();
    anim::UISlotCreator creator;
    renderedArmature_ = anim::UISkeletonManager::buildArmature(*file, *this, creator);
    if (!renderedArmature_) engine::Log::warning("Failed to create Armature");
    // Must come before the recording loop, since renderFrame returns an empty frame while the
    // texture name is empty.
    refreshTexture();
    if (!renderedArmature_) return nullptr;
    const float duration = activeClip_->getDuration();
    renderedArmature_->animation().play(activeClip_->clipName, -1);
    auto cache = std::make_shared<UISkeletonClipCache>();
    const int frames = std::max(0, nearestFrames(duration));
    for (int i = 0; i < frames; ++i) {
        // Recorded before the clock advances, so frame 0 is the starting pose and frame i the pose
        // after i frame times.
        cache->setFrame(i, renderFrame());
        renderedArmature_->runtime()->clock().advanceTime(FRAME_TIME);
    }
    renderedArmature_->animation().stop();
    UISkeletonCacheStorage::Instance().setClipCache(*activeClip_, cache);
    // renderFrame left the last recorded frame here, and it would otherwise show before playback
    // starts.
    mOriginalFrame_ = std::make_shared<UISkeletonFrameCache>();
    return cache;
}

// Flattens the armature's current pose into one list of vertices in drawing order, four to a quad.
std::shared_ptr<UISkeletonFrameCache> UISkeleton::renderFrame() {
    auto frame = std::make_shared<UISkeletonFrameCache>();
    mOriginalFrame_ = frame;
    if (renderedTexture_.empty() || !renderedArmature_) return frame;
    const std::vector<anim::rt::Slot*>& slots = renderedArmature_->slots();
    // Another slot count means the old order no longer fits, so it restarts as 0, 1, 2 and is
    // sorted again.
    if (slots.size() != slotsOrder_.size()) {
        zOrderDirty_ = true;
        slotsOrder_.resize(slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) slotsOrder_[i] = static_cast<int>(i);
    }
    if (zOrderDirty_) {
        // Stable, so slots with equal zOrder keep their order and do not swap places between
        // frames.
        std::ranges::stable_sort(slotsOrder_, {}, [&](int i) { return slots[static_cast<std::size_t>(i)]->zOrder(); });
        zOrderDirty_ = false;
    }
    for (const int index : slotsOrder_) {
        auto* slot = dynamic_cast<anim::UISlot*>(slots[static_cast<std::size_t>(index)]);
        if (!slot || !slot->hasDrawing()) continue;
        const engine::AffineTransform& m = slot->getLocalTransformMatrix();
        for (std::size_t i = 0; i < slot->finalVertices.size(); ++i) {
            frame->verts.push_back(m.apply(slot->finalVertices[i]));
            frame->uvs.push_back(slot->finalUvs[i]);
            const render::Rgba8 c = slot->finalColors[i];
            frame->cols.push_back(render::Color::fromBytes(c.r, c.g, c.b, c.a));
        }
        // Pads each slot to whole quads by repeating its last vertex, because the index list takes
        // vertices in fours. A triangle becomes 0, 1, 2, 2, whose second half has no area; without
        // the padding the next slot's quads would start out of step.
        while (frame->verts.size() % 4 != 0) {
            frame->verts.push_back(frame->verts.back());
            frame->uvs.push_back(frame->uvs.back());
            frame->cols.push_back(frame->cols.back());
        }
    }
    return frame;
}

void UISkeleton::lazyPlay(const anim::SkeletonClip& clip, CallbackVoid callback) {
    playClipSimple(clip, 1, std::move(callback));
}

void UISkeleton::lazyPlayClipMultipleTimes(const anim::SkeletonClip& clip, int times, CallbackVoid callback) {
    // Zero or a negative count still plays once.
    playClipSimple(clip, std::max(times, 1), std::move(callback));
}

void UISkeleton::lazyPlayInfiniteClip(const anim::SkeletonClip& clip) {
    playClipSimple(clip, TIMES_INFINITE, nullptr);
}

void UISkeleton::playClipSimple(const anim::SkeletonClip& clip, int times, CallbackVoid callback) {
    // An invalid clip answers its caller at once and leaves a running play alone.
    if (!anim::SkeletonClip::isValid(clip)) {
        if (callback) callback();
        return;
    }
    if (isPlayOnGoing_) {
        // A running play changes clip without rewinding: at frame 10 it goes on with frame 10 of
        // the new clip, and if that one is shorter the round ends at the next update.
        setNewClip(clip);
        remainingTimes_ = times;
        // The replaced play still answers its caller, once the new one is in place.
        CallbackVoid replaced = std::exchange(finishCallback_, std::move(callback));
        if (replaced) replaced();
        return;
    }
    // Has to precede the assignment of the new callback, since stopping answers whichever callback
    // is stored.
    stopActiveClip();
    finishCallback_ = std::move(callback);
    setNewClip(clip);
    remainingTimes_ = times;
    firstFrameLoaded_ = false;
    cacheCurrentFrame_ = 0;
    timeSinceLastFrame_ = 0.0f;
    isPlayOnGoing_ = true;
    redrawNeeded_ = true;
    // A step of zero time, so that a single play of a clip without frames finishes here instead of
    // waiting for an update.
    onEveryUpdate(0.0f, 0.0f);
}

// Resets the state first and takes the callback out before calling it, so the callback may start a
// new play and is not called twice. Standard exceptions are logged and go no further, which lets
// onDestroy finish its work.
void UISkeleton::stopActiveClip() {
    isPlayOnGoing_ = false;
    isPauseActive_ = false;
    cacheCurrentFrame_ = -1;
    timeSinceLastFrame_ = 0.0f;
    if (CallbackVoid done = std::exchange(finishCallback_, nullptr)) {
        try {
            done();
        } catch (const std::exception& error) {
            engine::Log::error(fmt::format("[UISkeleton] finish callback failed: {}", error.what()));
        }
    }
}

void UISkeleton::stopAnimationPlay() {
    // From here on onEveryUpdate returns at once, so a play started by the finish callback does
    // not advance.
    isDestroyed_ = true;
    stopActiveClip();
}

void UISkeleton::startClip() {
    cacheCurrentFrame_ = 0;
    redrawNeeded_ = true;
}

bool UISkeleton::isSkeletonPlaying() const {
    return cacheCurrentFrame_ >= 0 && cacheCurrentFrame_ < totalFrames();
}

// True means that the clip was invalid and the callback has already been answered, so the caller
// has nothing left to do.
bool UISkeleton::shouldFinishClipPlayBeforehand(const std::optional<anim::SkeletonClip>& clip,
                                                const CallbackVoid& callback) {
    if (anim::SkeletonClip::isValid(clip)) return false;
    if (callback) callback();
    return true;
}

void UISkeleton::update() {
    engine::Time& time = engine::Engine::current().time();
    // The time scale affects the frames but not the pauses, which run on unscaled time.
    onEveryUpdate(time.deltaTime() * timeScale_, time.unscaledDeltaTime());
}

void UISkeleton::onEveryUpdate(float time, float unscaledTime) {
    if (isDestroyed_) return;
    if (isPlayOnGoing_ && cacheCurrentFrame_ >= 0) {
        timeSinceLastFrame_ += time;
        const int k = nearestFrames(timeSinceLastFrame_);
        if (k >= 1) {
            cacheCurrentFrame_ += k;
            // Keeps the rounding remainder, which may be negative: after 2.6 frame times the index
            // moves 3 and -0.4 is carried over, so the average speed stays right.
            timeSinceLastFrame_ -= static_cast<float>(k) * FRAME_TIME;
            // Off screen the index still advances but the redraw is left out; draw asks for it
            // when the widget comes back.
            if (!hideIfOffScreen || visible_) redrawNeeded_ = true;
        }
    }
    continueClip(unscaledTime);
}

// Acts once the index has left the clip's frames. With two plays, the first end leaves 1, waits
// out the pause and rewinds; the second leaves 0 and stops without a pause.
void UISkeleton::continueClip(float unscaledTime) {
    if (!isPlayOnGoing_ || (cacheCurrentFrame_ >= 0 && cacheCurrentFrame_ < totalFrames())) return;
    // Entered once per round, so the pause is chosen and the round counted a single time however
    // many updates the pause lasts.
    if (!isPauseActive_) {
        remainingPause_ = randomPause();
        isPauseActive_ = true;
        if (remainingTimes_ != TIMES_INFINITE) remainingTimes_ -= 1;
    }
    if (remainingTimes_ > 0 || remainingTimes_ == TIMES_INFINITE) {
        remainingPause_ -= unscaledTime;
        if (remainingPause_ <= 0.0f) {
            isPauseActive_ = false;
            cacheCurrentFrame_ = 0;
            timeSinceLastFrame_ = 0.0f;
            redrawNeeded_ = true;
        }
    } else {
        stopActiveClip();
    }
}

void UISkeleton::setCurrentFlip(Flip flip) {
    flip_ = flip;
    const float sx = flip == Flip::Horizontally || flip == Flip::Both ? -1.0f : 1.0f;
    const float sy = flip == Flip::Vertically || flip == Flip::Both ? -1.0f : 1.0f;
    extraTransform_ = engine::AffineTransform::fromTranslationRotationScale({}, {}, {sx, sy, 1.0f});
    canvasDirty_ = true;
    redrawNeeded_ = true;
}

void UISkeleton::fill() {
    renderedFrame_.clear();
    if (renderedTexture_.empty()) return;
    if (width() != widgetWidth_ || height() != widgetHeight_ || canvasDirty_) {
        widgetWidth_ = width();
        widgetHeight_ = height();
        canvasDirty_ = false;
        // The smaller ratio fits the whole canvas inside: a 400 by 400 canvas in a 200 by 100
        // widget gets min(0.5, 0.25) = 0.25.
        const float s =
            std::min(static_cast<float>(width()) / canvasSize_.x, static_cast<float>(height()) / canvasSize_.y);
        // Dividing by a zero canvas size gives infinity or NaN, and a widget without size gives 0;
        // both are rejected here.
        canvasUsable_ = std::isfinite(s) && s > 0.0f;
        if (!canvasUsable_) {
            if (!loggedBadCanvas_)
                engine::Log::warning(fmt::format("[UISkeleton] {}: the armature's canvas is empty, nothing is drawn",
                                                 activeClip_ ? activeClip_->skeletonFile : std::string()));
            loggedBadCanvas_ = true;
        } else {
            // The canvas centre lands on the rectangle's centre, mirrored about it by the flip.
            const render::RectF rect = localRect();
            const auto centre = engine::AffineTransform::fromTranslationRotationScale(
                {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f, 0.0f}, {}, {s, s, s});
            const auto canvas = engine::AffineTransform::fromTranslationRotationScale(
                {-(canvasXY_.x + canvasSize_.x / 2.0f), -(canvasXY_.y + canvasSize_.y / 2.0f), 0.0f}, {},
                engine::Vector3::one());
            // Applied right to left: the canvas centre moves to the origin, is mirrored there,
            // then scaled and moved to the middle of the widget. Mirroring before the first move
            // would throw the picture to the other side.
            finalTransform_ = centre * extraTransform_ * canvas;
        }
    }
    if (!canvasUsable_) return;
    std::shared_ptr<UISkeletonFrameCache> shown = clipCache_ ? clipCache_->getFrame(cacheCurrentFrame_) : nullptr;
    // If the cache has no frame for the index, the first such fill after a reset shows frame 0,
    // and later ones keep the frame shown last.
    if (shown) {
        mOriginalFrame_ = shown;
    } else if (!firstFrameLoaded_ && clipCache_) {
        firstFrameLoaded_ = true;
        if (std::shared_ptr<UISkeletonFrameCache> first = clipCache_->getFrame(0)) mOriginalFrame_ = first;
    }
    // Works on a copy, because the cached frame is shared with other widgets that play the same
    // clip.
    renderedFrame_.copyFromModified(*mOriginalFrame_, finalTransform_, shownTint_);
}

namespace {

// Exact comparison is enough: a tiny difference merely costs a rebuild of the mesh.
bool sameTransform(const engine::AffineTransform& a, const engine::AffineTransform& b) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (a.linear[row][column] != b.linear[row][column]) return false;
    return a.translation.x == b.translation.x && a.translation.y == b.translation.y &&
           a.translation.z == b.translation.z;
}

}  // namespace

// Brings the screen rectangle into world space through the inverse view, narrows it by the clip,
// and tests it against the widget's world bounds.
bool UISkeleton::onScreen(const ui::WidgetDrawContext& context) const {
    const render::PixelSize size = context.renderer.screenSize();
    render::RectF area = context.renderer.view().inverse().applyToRect(
        {0.0f, 0.0f, static_cast<float>(size.width), static_cast<float>(size.height)});
    if (context.clip) area = ui::intersect(area, *context.clip);
    return !ui::intersect(area, ui::worldBounds(context.world, localRect())).empty();
}

void UISkeleton::draw(const ui::WidgetDrawContext& context) {
    if (hideIfOffScreen) {
        const bool wasVisible = std::exchange(visible_, onScreen(context));
        if (!visible_) return;
        // Frames stepped while hidden were not drawn.
        if (!wasVisible) redrawNeeded_ = true;
    } else {
        visible_ = true;
    }
    const render::Color tint = color().withAlpha(context.alpha);
    // Tint and alpha are written into the vertex colours, so a fade needs a refill just as a new
    // frame or size does.
    if (redrawNeeded_ || width() != widgetWidth_ || height() != widgetHeight_ || !(tint == shownTint_)) {
        redrawNeeded_ = false;
        shownTint_ = tint;
        fill();
        worldMeshDirty_ = true;
    }
    if (renderedFrame_.verts.empty()) return;
    // A widget that has moved but not changed gets new world positions without another fill.
    if (worldMeshDirty_ || !sameTransform(context.world, meshWorld_)) buildWorldMesh(context.world);
    context.drawMesh(context.renderer.sprites().sprite(renderedTexture_), vertices_, indices_);
}

void UISkeleton::buildWorldMesh(const engine::AffineTransform& world) {
    worldMeshDirty_ = false;
    meshWorld_ = world;
    const std::size_t count = renderedFrame_.verts.size();
    vertices_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vector3& v = renderedFrame_.verts[i];
        vertices_[i] = {ui::toWorld(world, {v.x, v.y}), renderedFrame_.uvs[i], renderedFrame_.cols[i]};
    }
    const std::size_t quads = count / 4;
    // The indices depend on the number of quads alone. Eight vertices make two quads and twelve
    // indices, the second quad being 4, 5, 6, 6, 7, 4, and frames of equal size reuse the list.
    if (indices_.size() == quads * 6) return;
    indices_.clear();
    for (int q = 0; q < static_cast<int>(quads) * 4; q += 4)
        for (const int corner : {0, 1, 2, 2, 3, 0}) indices_.push_back(q + corner);
}

void UISkeleton::destroyArmature() {
    // The pointer is cleared as it is taken, so a second call does nothing.
    if (anim::rt::Armature* armature = std::exchange(renderedArmature_, nullptr))
        anim::UISkeletonManager::destroyArmature(armature);
}

void UISkeleton::onDestroy() {
    isDestroyed_ = true;
    stopActiveClip();
    // Last, because the finish callback answered above may set a new clip and so build another
    // armature.
    destroyArmature();
}

}  // namespace bw
