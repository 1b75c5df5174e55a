#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/callbacks/signals.h"
#include "core/prizes/i_scene_prize_destinations.h"
#include "game/economy/wallet/payment_confirmation_info.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "screens/economy/wallet/purchase_screens.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;

enum class PurchaseIconsPlacingType : std::int32_t { OneIcon = 1, TwoIcons = 2, ThreeIcons = 3 };
std::string_view stateName(PurchaseIconsPlacingType type);

// The result of a purchase: what it gave (crystals, energy) and whether it succeeded. On success its button flies
// the crystals and the energy to their counters and closes once the last flight has landed.
class PurchasePopUp : public PopUp {
public:
    static constexpr const char* kScene = "PurchasePopUp";
    using Status = PurchasePopUpStatus;

    struct Params {
        Status status = Status::Success;
        PaymentConfirmationInfo info;
    };

    // Parts set with the scene.
    engine::Ref<CandyButton> continueButton;
    // Indexed by PaymentConfirmationInfo::Icon.
    std::vector<std::string> purchaseIconSprites;
    std::vector<engine::Ref<ui::Sprite>> purchaseIcons;
    std::vector<engine::Ref<ui::Label>> purchaseQuantityLabels;
    engine::Ref<ui::Label> purchaseLabel;
    // Success, failure.
    std::vector<std::string> purchaseStatusAllIcons;
    engine::Ref<ui::Sprite> purchaseStatusIcon;
    engine::Ref<ui::Label> purchaseStatusLabel;
    engine::Ref<StateLayout> iconsPlacingStateLayout;

    // Opens the pop-up over `parent`, initialised with `params`; `callback` gets it (none when it did not open).
    static void createPopUp(GameScene* parent, Params params, Callback<PurchasePopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    void init(Params params);
    void onContinueClick();

    bool needsTopPanel() const override { return true; }
    // Raised when the pop-up closes through its button or at the end of its flights.
    SignalVoid& signalContinueClick() { return signalContinueClick_; }
    std::int32_t countOfPurchasedItems() const { return countOfPurchasedItems_; }
    std::int32_t countOfActiveAnimations() const { return countOfActiveAnimations_; }

private:
    void fillIcon(PaymentConfirmationInfo::Icon icon, std::int32_t amount);
    // Starts one flight from the button to the counter; false when the scene offers nothing to fly to.
    bool startFlight(std::int32_t amount, IConsumablePrizeDestination* (ITopPanelPrizeDestinations::*target)());
    void onFlightEnded();
    void close();

    Params currentParams_;
    bool animationStarted_ = false;
    std::int32_t countOfPurchasedItems_ = 0;
    std::int32_t countOfActiveAnimations_ = 0;
    SignalVoid signalContinueClick_;
};

}  // namespace bw
