#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "core/prizes/i_scene_fly_animation_viewer.h"
#include "platform/async/task.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/ui/panel.h"
#include "shell/fly/consumable_prize_destination.h"
#include "shell/fly/flight_freeze.h"
#include "shell/tween/u_tween_manager.h"

namespace bw {

// A scene's prize flights: consumable pieces that fly to (or from) a counter and move it as they land, and item
// icons that fly to a point.
class SceneFlyAnimationViewer : public engine::Component, public ISceneFlyAnimationViewer {
public:
    static constexpr float FLY_SPEED = 1600.0f;
    static constexpr int PIECES = 5;
    static constexpr float PAUSE_BETWEEN_PIECES = 0.07f;
    static constexpr float FLY_SPEED_ITEMS = 1200.0f;
    static constexpr float MIN_ANIMATION_DURATION = 0.4f;
    static constexpr float SCALE_DURATION = 0.2f;
    static constexpr float PAUSE_BETWEEN_ITEMS = 0.1f;
    static constexpr float kReleaseDelaySeconds = 0.1f;
    static constexpr int kIconDepth = 1000;
    // The depth above every scene and pop-up.
    static constexpr int kTopMostDepth = 100000;

    struct FlyTask {
        std::int32_t amount = 0;
        std::int32_t remainingAmount = 0;
        IConsumablePrizeDestination* prizeDestination = nullptr;
        SceneAnimationViewerParams args;
        std::int32_t pieces = 0;
        bool reverse = false;
        // Held until the last piece has landed, or until the flight goes with the viewer.
        FlightFreeze freeze;
    };

    SceneFlyAnimationViewer(UTweenManager& tween, ui::Panel& panel);

    async::Task<> startAnimation(std::int32_t amount, IConsumablePrizeDestination& prizeDestination,
                                 SceneAnimationViewerParams args) override;
    async::Task<> startReverseAnimation(std::int32_t amount, IConsumablePrizeDestination& prizeDestination,
                                        SceneAnimationViewerParams args) override;
    void setParentDepth(int depth) override;
    void startItemsAnimation(const std::vector<std::string>& sprite, ItemsFlyViewerParams flyParams) override;
    void putOnTop();
    // An icon object under `animationZone`, drawn at depth 1000; its node moves it.
    UTweenable* createItem(const std::string& sprite, engine::GameObject& animationZone);

private:
    async::Task<> fly(std::int32_t amount, IConsumablePrizeDestination& prizeDestination,
                      SceneAnimationViewerParams args, bool reverse);
    engine::Routine launchPieces(std::shared_ptr<FlyTask> task);
    void launchPiece(const std::shared_ptr<FlyTask>& task, std::int32_t index);
    void creditPiece(const std::shared_ptr<FlyTask>& task, std::int32_t index);
    engine::Routine releaseLater(std::shared_ptr<FlyTask> task);
    engine::Routine flyItems(std::vector<std::string> sprites, ItemsFlyViewerParams flyParams);

    engine::Ref<UTweenManager> tween_;
    engine::Ref<ui::Panel> panel_;
};

}  // namespace bw
