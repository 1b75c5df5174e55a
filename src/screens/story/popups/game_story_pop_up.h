#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "shell/popups/pop_up.h"

namespace bw {

class GGButton;
class UTweenManager;
class UTweenable;

// The story's introduction: picture slides that fade in one after another (or at once on a tap anywhere),
// with a skip button; it closes itself once every slide showed.
class GameStoryPopUp : public PopUp {
public:
    static constexpr const char* kScene = "GameStoryPopUp";
    static constexpr float STARTING_DELAY = 0.1f;
    static constexpr float ONE_DURATION = 0.3f;
    static constexpr float ONE_DELAY = 1.2f;
    // Between two slides when nobody taps, and from the last slide's turn to the close.
    static constexpr float kNextSlideDelay = 1.5f;
    static constexpr float kCloseDelay = 2.4f;

    static void create(GameScene* parent, CallbackVoid callback);
    static void registerScene(engine::SceneManager& scenes);

    // Every slide transparent, the first planned after 0.1 s; the tap-anywhere and skip buttons wired.
    void init();
    // A tap anywhere: the next slide at once, or the close after the last.
    void onIntroClick();
    // How many slides showed so far.
    std::size_t shownSlides() const;

    // The slides in order; a shown slide's entry is cleared.
    std::vector<engine::Ref<UTweenable>> introParts;
    engine::Ref<UTweenManager> tween;
    engine::Ref<GGButton> introButton;
    engine::Ref<GGButton> skipButton;
    engine::Ref<UTweenable> skipButtonNode;

private:
    // The first slide not shown yet; none once all showed.
    std::optional<std::size_t> firstUnshown() const;
    void planNextSlide(float delay);
    void onPlannedSlide(std::optional<std::size_t> planned);
    // Shows the slide over `fade` seconds and marks it shown.
    void showSlide(std::size_t index, float fade);

    std::size_t slideCount_ = 0;
};

}  // namespace bw
