#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/skeleton_clip.h"
#include "platform/anim/skeleton_event_dispatcher.h"
#include "platform/engine/affine_transform.h"
#include "platform/render/color.h"

namespace bw::anim {

// Plays skeletal clips on a map object and draws them into the object's mesh (in the object's space, at
// `width` / `height` over the object's local scale). Every run, the first too, waits a random pause from the
// clip's range; pauses count unscaled time, runs the frame time times `timeScale`.
class MeshSkeletonRenderer : public SkeletonEventDispatcher, public ISkeletonRenderer {
public:
    static constexpr int maxIndexBufferCache = 10;

    std::string renderedTexture;
    std::string renderedClipName;
    rt::Armature* renderedArmature = nullptr;
    bool isInfinitePlayMode = false;
    bool isPlaying = false;
    float remainingPause = 0.0f;
    int remainingTimes = 0;
    float timeScale = 1.0f;
    std::optional<SkeletonClip> activeClip;
    render::Color color = render::Color::white();
    rt::AnimationState* activeAnimationState = nullptr;
    std::function<void()> finishCallback;
    bool isChanged = false;
    engine::AffineTransform finalTransform;
    float width = 1.0f;
    float height = 1.0f;

    // ISkeletonRenderer
    void lazyPlayClipMultipleTimes(const SkeletonClip& clip, int times, std::function<void()> callback) override;
    void lazyPlayInfiniteClip(const SkeletonClip& clip) override;
    void setTimeScale(float scale) override { timeScale = scale; }
    const std::optional<SkeletonClip>& clip() const override { return activeClip; }
    void lazyPlay(const SkeletonClip& clip, std::function<void()> callback) override;

    void setClip(const std::optional<SkeletonClip>& clip) { setNewClip(clip); }
    void setNewClip(const std::optional<SkeletonClip>& clip);
    void playClipMultipleTimes(const SkeletonClip& clip, int times, std::function<void()> callback) {
        lazyPlayClipMultipleTimes(clip, times, std::move(callback));
    }
    void playInfiniteCurrentClip();

    rt::Armature* armature() const { return renderedArmature; }
    rt::Animation* animation() const { return renderedArmature ? &renderedArmature->animation() : nullptr; }

    // Indices of quads for `vertexCount` vertices, shared by all renderers; the last ten lengths are kept.
    static const std::vector<int>& indexBuffer(int vertexCount);
    static std::size_t cachedIndexBufferCount();

    // IArmatureProxy
    void dbInit(rt::Armature&) override {}
    void dbClear() override {}
    void dbUpdate() override { isChanged = true; }
    void dispose(bool) override { destroyArmature(); }

protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void updateActiveClip();
    void playCurrentClip(int times, std::function<void()> callback);
    void playClipIfRequired(float frameTime);
    void rebuildMesh();
    void destroyArmature();
    float randomPause() const;

    // The running play repeats itself for ever (lazyPlayInfiniteClip); it has no caller to answer.
    bool repeatsEndlessly_ = false;
    bool loggedBadScale_ = false;
    std::vector<engine::Vector3> vertices_;
};

}  // namespace bw::anim
