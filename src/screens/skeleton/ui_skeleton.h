#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "platform/anim/skeleton_clip.h"
#include "platform/anim/skeleton_event_dispatcher.h"
#include "platform/engine/affine_transform.h"
#include "screens/skeleton/ui_skeleton_clip_cache.h"

namespace bw {

// A UI widget that plays skeletal clips from frame caches: the first time a clip is shown anywhere, each of
// its frames is drawn once at 24 frames a second into a process-wide cache; afterwards widgets only step
// through the cached frames and map them into their rectangle (the armature's canvas fitted, centred). Runs
// are spaced by random pauses from the clip's range, counted in unscaled time; there is no pause before the
// first run.
class UISkeleton : public anim::SkeletonWidgetEventDispatcher, public anim::ISkeletonRenderer {
public:
    enum class Flip { Nothing = 0, Horizontally = 1, Vertically = 2, Both = 3 };

    static constexpr int FPS = 24;
    static constexpr float FRAME_TIME = 1.0f / 24.0f;
    static constexpr int TIMES_INFINITE = -100;

    // Re-initialises: stops the play (answering its caller), draws a random pause, shows frame 0 again.
    void init();
    const std::optional<anim::SkeletonClip>& clip() const override { return activeClip_; }
    void setClip(std::optional<anim::SkeletonClip> clip) { setNewClip(std::move(clip)); }
    void setNewClip(std::optional<anim::SkeletonClip> clip);

    void lazyPlay(const anim::SkeletonClip& clip, CallbackVoid callback) override;
    // `times` below 1 plays once.
    void lazyPlayClipMultipleTimes(const anim::SkeletonClip& clip, int times, CallbackVoid callback) override;
    void lazyPlayInfiniteClip(const anim::SkeletonClip& clip) override;
    void setTimeScale(float scale) override { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    // A play is in progress (running or pausing).
    bool isPlaying() const { return isPlayOnGoing_; }
    // The frame counter is inside the clip.
    bool isSkeletonPlaying() const;
    // The frame to show, from 0; -1 when not playing.
    int frame() const { return cacheCurrentFrame_; }
    int totalFrames() const { return clipCache_ ? clipCache_->totalFrames() : 0; }
    bool hasArmature() const { return renderedArmature_ != nullptr; }
    const std::string& mainTexture() const { return renderedTexture_; }
    // The frame last given to the toolkit, in the widget's local space.
    const UISkeletonFrameCache& renderedFrame() const { return renderedFrame_; }

    // The shader is kept by name only: the toolkit draws every widget with one unlit transparent coloured
    // shader, so a new name changes nothing drawn.
    const std::string& shader() const { return mShader_; }
    void setShader(std::string name) { mShader_ = std::move(name); }

    Flip currentFlip() const { return flip_; }
    void setCurrentFlip(Flip flip);

    void refreshSkeletonAssets();
    void stopAnimationPlay();
    void startClip();
    bool shouldFinishClipPlayBeforehand(const std::optional<anim::SkeletonClip>& clip, const CallbackVoid& callback);

    // With `hideIfOffScreen` the widget is drawn, and its frames are stepped into its geometry, only while
    // its rectangle meets the screen and the clip of its panels, as found when it was last drawn.
    bool hideIfOffScreen = false;
    bool isVisible() const { return visible_; }

    // The frame step (run each frame with the frame time times `timeScale`).
    void onEveryUpdate(float time, float unscaledTime);

    void draw(const ui::WidgetDrawContext& context) override;

    // IArmatureProxy
    void dbInit(anim::rt::Armature&) override {}
    void dbClear() override {}
    void dbUpdate() override {}
    void dispose(bool) override { destroyArmature(); }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void playClipSimple(const anim::SkeletonClip& clip, int times, CallbackVoid callback);
    void stopActiveClip();
    void continueClip(float unscaledTime);
    void updateActiveClip();
    void refreshTexture();
    std::shared_ptr<UISkeletonClipCache> createClipCache();
    std::shared_ptr<UISkeletonFrameCache> renderFrame();
    void fill();
    bool onScreen(const ui::WidgetDrawContext& context) const;
    void buildWorldMesh(const engine::AffineTransform& world);
    void destroyArmature();
    float randomPause() const;

    std::string renderedTexture_;
    anim::rt::Armature* renderedArmature_ = nullptr;
    float remainingPause_ = 0.0f;
    int remainingTimes_ = 0;
    float timeScale_ = 1.0f;
    std::optional<anim::SkeletonClip> activeClip_;
    bool zOrderDirty_ = true;
    std::vector<int> slotsOrder_;
    CallbackVoid finishCallback_;
    render::Vec2 canvasXY_;
    render::Vec2 canvasSize_;
    bool canvasDirty_ = true;
    int widgetWidth_ = -1;
    int widgetHeight_ = -1;
    bool canvasUsable_ = false;
    bool loggedBadCanvas_ = false;
    engine::AffineTransform finalTransform_;
    UISkeletonFrameCache renderedFrame_;
    std::shared_ptr<UISkeletonFrameCache> mOriginalFrame_ = std::make_shared<UISkeletonFrameCache>();
    bool firstFrameLoaded_ = false;
    std::shared_ptr<UISkeletonClipCache> clipCache_;
    bool isDestroyed_ = false;
    Flip flip_ = Flip::Nothing;
    engine::AffineTransform extraTransform_;
    int cacheCurrentFrame_ = -1;
    float timeSinceLastFrame_ = 0.0f;
    bool isPlayOnGoing_ = false;
    bool isPauseActive_ = false;
    bool redrawNeeded_ = true;
    bool visible_ = true;
    // The world mesh is rebuilt only when the frame or the widget's place changed.
    bool worldMeshDirty_ = true;
    engine::AffineTransform meshWorld_;
    // The widget's colour with its final alpha, as in the rendered frame.
    render::Color shownTint_ = render::Color::white();
    std::string mShader_ = "Unlit/Transparent Colored";
    std::vector<render::MeshVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace bw
