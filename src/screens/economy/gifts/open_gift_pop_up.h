/*
 * Declares a pop-up that presents the contents of a gift, either with coins or with boosters and
 * energy time. A caller goes through createPopUp with a Params, and init takes the same structure.
 * No animation is tied to creation: onPopUpFullyVisible starts launchAnimations once the pop-up
 * stands fully on screen. The public references are the scene's widgets, while the private flags
 * and the stored Params carry the progress of one showing, so an instance belongs to one gift.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "game/economy/wallet/bonus_gift.h"
#include "game/economy/wallet/boosters_balance_reader.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace engine {
class GameObject;
class SceneManager;
}  // namespace engine

namespace ui {
class Label;
class Panel;
class Widget;
}  // namespace ui

class CandyButton;
class StateLayout;
class UTweenManager;
class UTweenable;

// Unpacks a gift that its opener grants: for a big gift the unlimited-energy time, then the boosters one by
// one. The params' callback runs once, however the pop-up closes.
class OpenGiftPopUp : public PopUp {
public:
    static constexpr const char* kScene = "OpenGiftPopUp";
    static constexpr float PAUSE_BETWEEN_BOOSTERS_ANIMATION = 0.15f;
    static constexpr float BOOSTER_SCALE_DURATION = 0.2f;
    static constexpr float COINS_FADE_DURATION = 0.2f;
    static constexpr float BOOSTERS_LIVES_SHOW_DURATION = 0.2f;
    static constexpr float kBoosterStartScale = 0.1f;

    // Numbering starts at 1, so a zero-initialised integer matches no state; "no state" is
    // expressed by the optional around giftState_.
    enum class GiftTypeStates : std::int32_t { Small = 1, Medium = 2, Big = 3 };

    struct Params {
        std::int32_t giftId = 0;
        std::optional<BonusGift> bonusGift;
        CallbackVoid callback;
    };

    // One booster widget: its group (shown and scaled), picture and quantity.
    struct BoosterWidget {
        engine::Ref<engine::GameObject> object;
        engine::Ref<UTweenable> node;
        engine::Ref<ui::Widget> icon;
        engine::Ref<ui::Label> quantity;
    };

    static void createPopUp(GameScene* parent, Params params, Callback<OpenGiftPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init(Params params);
    // Starting from this hook rather than from init keeps the animations from playing while the
    // pop-up is still appearing.
    void onPopUpFullyVisible() override { launchAnimations(); }
    void launchAnimations();
    void onClose();

    std::optional<GiftTypeStates> giftState() const { return giftState_; }
    const BoostersBalanceReader::Quantities& giftBoosters() const { return giftBoosters_; }

    engine::Ref<StateLayout> giftTypeStateLayout;
    engine::Ref<engine::GameObject> guiCoins;
    engine::Ref<UTweenable> coinsNode;
    engine::Ref<ui::Label> livesLabel;
    engine::Ref<engine::GameObject> boostersLivesHolderNode;
    engine::Ref<UTweenable> boostersLivesHolderTween;
    engine::Ref<ui::Widget> boostersLivesHolderWidget;
    std::vector<BoosterWidget> boosters;
    engine::Ref<CandyButton> getButton;
    engine::Ref<ui::Panel> animationZone;

protected:
    void onDestroy() override;

private:
    void launchCoinsFlyAnimation();
    void onLastCoinAdded();
    void showBoostersAndLives();
    void initBoosters();
    engine::Routine showBoostersOneByOne();
    UTweenManager& tween();
    void runCallbackOnce();

    Params params_;
    // Empty until a state has been chosen, so readers of giftState() must test it before taking
    // the value.
    std::optional<GiftTypeStates> giftState_;
    BoostersBalanceReader::Quantities giftBoosters_;
    bool animationStarted_ = false;
    bool isHideStarted_ = false;
    // Belongs to the once-only rule for params_.callback: a new closing path has to go through
    // runCallbackOnce, not call the callback itself.
    bool callbackDone_ = false;
    engine::Ref<UTweenManager> tween_;
};

std::string_view stateName(OpenGiftPopUp::GiftTypeStates state);

}  // namespace bw
