#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/callbacks/signals.h"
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
class Sprite;
}  // namespace ui

class CandyButton;
class IConsumableAutoUpdate;
class UTweenManager;

enum class ChestCoins_Text : std::int32_t {
    Default = 0,
    Chest = 1,
    Shipment = 2,
    NeighbourPresent = 3,
    NeighbourReward = 4
};
enum class ChestCoins_Icon : std::int32_t {
    Default = 0,
    Chest = 1,
    Shipment = 2,
    BicycleCup = 3,
    SellTractor = 4,
    NeighbourPresent = 5,
    NeighbourReward = 6,
};

// Hands over coins from a chest, a shipment or a neighbour: a claim flies them to the coins counter, counting
// the pop-up's label down, and closes at the last coin. The coins themselves are the opener's to grant.
class ChestCoinsPopUp : public PopUp {
public:
    static constexpr const char* kScene = "ChestCoinsPopUp";
    static constexpr std::int32_t kDefaultCoins = 1000;
    static constexpr float kCurveX = -450.0f;
    static constexpr float kCurveY = 100.0f;
    static constexpr std::int32_t kFlyingCoins = 5;
    static constexpr float kPauseBetweenCoins = 0.07f;
    static constexpr float kCoinFlySeconds = 0.6f;

    struct Params {
        std::int32_t coins_quantity = kDefaultCoins;
        ChestCoins_Text textType = ChestCoins_Text::Default;
        ChestCoins_Icon iconType = ChestCoins_Icon::Default;
    };

    // The title, main text and signature of a text type (untranslated).
    struct Texts {
        const char* title;
        const char* mainText;
        const char* signature;
    };
    static Texts textsOf(ChestCoins_Text textType);

    static void createPopUp(GameScene* parent, Params params, Callback<ChestCoinsPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init(const Params& params);
    void onClaimButtonClick() { launchCoinsFlyAnimation(); }
    void onAddCoinsDuringAnimation(std::int32_t coins);
    void onLastCoinAdded();

    std::int32_t coinsInChest() const { return coinsInChest_; }
    const Params& params() const { return myParams_; }

    engine::Ref<CandyButton> claimButton;
    engine::Ref<ui::Label> coinsLabel;
    engine::Ref<ui::Sprite> mainIcon;
    engine::Ref<ui::Label> mainText;
    engine::Ref<ui::Label> signitureText;
    engine::Ref<ui::Panel> animationZone;
    engine::Ref<engine::GameObject> coinsOrigin;
    std::vector<std::string> iconsList;
    SignalVoid signalClaimClick;

protected:
    void start() override;
    void onDestroy() override;

private:
    void launchCoinsFlyAnimation();
    engine::Routine flyCoins();
    void releaseCounter();

    Params myParams_;
    std::int32_t coinsInChest_ = 0;
    bool claimed_ = false;
    bool counterFrozen_ = false;
    engine::Ref<UTweenManager> tween_;
};

}  // namespace bw
