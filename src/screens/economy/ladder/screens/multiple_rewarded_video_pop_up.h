#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/callbacks/signals.h"
#include "game/economy/ladder/multiple_rewarded_video_manager.h"
#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"
#include "shell/routes/route.h"

namespace bw {

namespace engine {
class SceneManager;
}

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class BackwardTimer;
class CandyButton;
class StateLayout;
class UISkeleton;
class UTweenManager;
class UTweenable;

// One prize of a video: its coin, booster or lives look and amount; collecting fades it out.
class OneMultiplePrize : public engine::Component {
public:
    void setPrize(const MultipleRewardedVideoManager::PrizeItem& prize);
    // Fades out, then calls back once.
    void startCollectAnimation(CallbackVoid done);

    engine::Ref<StateLayout> stateLayout;
    engine::Ref<UTweenable> fade;
    engine::Ref<UTweenManager> tween;
    engine::Ref<ui::Sprite> boosterIcon;
    engine::Ref<ui::Label> amountText;
    MultipleRewardedVideoManager::PrizeItem currentPrize;
};

// "MultipleRewardedVideoPopUp": the ladder's five videos, the progress, the gift box of the video just watched
// and its prizes.
class MultipleRewardedVideoPopUp : public PopUp {
public:
    static constexpr const char* kScene = "MultipleRewardedVideoPopUp";
    using PopUpMode = MultipleRewardedVideoManager::PopUpMode;
    enum class PrizeIconMode : std::int32_t { AlreadyHave = 1, DontHave = 2 };

    static void createPopUp(GameScene* parent, Callback<MultipleRewardedVideoPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init();
    void updateMode(PopUpMode mode);
    void onWatchVideoClick();
    void onRewardedVideoFinish(bool success);
    void onRewardsButtonClick();

    SignalVoid& signalOnRewardCollected() { return signalOnRewardCollected_; }
    PopUpMode mode() const { return mode_; }
    const std::vector<MultipleRewardedVideoManager::PrizeItem>& lastReward() const { return lastReward_; }
    bool giftAnimEnded() const { return giftAnimEnded_; }

    engine::Ref<StateLayout> stateLayout;
    engine::Ref<CandyButton> okButton;
    engine::Ref<CandyButton> waitingOkButton;
    engine::Ref<CandyButton> watchButton;
    engine::Ref<CandyButton> rewardsButton;
    std::vector<engine::Ref<StateLayout>> prizeIconStates;
    engine::Ref<ui::Sprite> progressBar;
    engine::Ref<ui::Label> percentsLabel;
    engine::Ref<ui::Label> lastPrizesLabel;
    engine::Ref<BackwardTimer> timer;
    engine::Ref<BackwardTimer> timerReset;
    engine::Ref<ui::Sprite> giftBox;
    engine::Ref<UISkeleton> giftClip;
    engine::Ref<UTweenManager> tweenManager;
    std::vector<engine::Ref<OneMultiplePrize>> rewards;

private:
    void onShowGiftFinished();
    // The still gift box with the given picture in place of the clip.
    void showGiftBox(std::string_view picture);
    void collect();
    void block();

    PopUpMode mode_ = PopUpMode::NoVideoAvailable;
    std::vector<MultipleRewardedVideoManager::PrizeItem> lastReward_;
    bool giftAnimEnded_ = false;
    bool rewardsButtonClicked_ = false;
    bool rewardsCollected_ = false;
    std::size_t collected_ = 0;
    SignalVoid signalOnRewardCollected_;
};

std::string_view stateName(MultipleRewardedVideoManager::PopUpMode mode);
std::string_view stateName(MultipleRewardedVideoPopUp::PrizeIconMode mode);
std::string_view stateName(MultipleRewardedVideoManager::PrizeType type);

// The ladder's flows: the town's last launch step, the billboard's and the intro's.
class MultipleRewardedVideoRoute : public std::enable_shared_from_this<MultipleRewardedVideoRoute> {
public:
    static constexpr const char* TASK_INTRO_ID = "special-welcome-multiplerewarded-event";
    static constexpr const char* STORAGE_LAST_SHOWN_TIME = "multiple_rewarded.last_shown";
    static constexpr std::int64_t SHOW_EVERY_MS = 172'800'000;
    static constexpr std::int32_t kShowIntroOnLevel = 16;

    // The intro's custom task on the town map, which leaves the town's next task pop-up away when it ends;
    // without a map it is not played (false).
    static std::function<void(GameScene& scene, const std::string& taskId, std::function<void(bool)> done)>&
    customTaskPlayer();

    static void miniRoute(GameScene* scene, MiniRouteParams& params, CallbackVoid callback);
    static void startRoute(GameScene* scene, CallbackVoid callback);
    static void startIntro(GameScene* scene, CallbackVoid callback);
    // The billboard's click: the ladder with no scene and no callback, unless the intro has rerouted it.
    static void onBuildingClick();
    static void connectBuilding(SignalVoid& signalOnClick);
    // The intro's lesson at the billboard on the town map; none: the intro ends when its custom task has played.
    static std::function<void(GameScene& scene, CallbackVoid done)>& introTutorial();
    static bool shouldReopen();
    static bool shouldShowIntro();
    static bool shouldBeAutoShown(const MiniRouteParams& params);
    // Whether the town step may run: the scene is the town.
    static std::function<bool(GameScene& scene)>& isTownScene();

private:
    explicit MultipleRewardedVideoRoute(CallbackVoid callback) : lastCallback_(std::move(callback)) {}

    // While the intro runs: the billboard opens the ladder and ends the intro's route.
    static CallbackVoid& billboardReroute();

    void openPopUp(GameScene* scene);
    void onRewardCollected(GameScene* scene);
    void callBack();

    CallbackVoid lastCallback_;
};

}  // namespace bw
