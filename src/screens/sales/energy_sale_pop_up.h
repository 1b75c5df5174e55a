/*
 * Declares one pop-up for two energy offers, told apart by a state that the caller chooses when
 * showing it and that init applies to the plate and the title.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "screens/sales/offer_pop_up.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace engine {
class SceneManager;
}

class CandyButton;

// The energy offers: the flash sale or the super sale, with the gift's crystals and energy.
class EnergySalePopUp : public OfferPopUp {
public:
    static constexpr const char* kScene = "EnergySalePopUp";
    enum class EnergySaleState : std::int32_t { FlashSale = 0, SuperEnergy = 1 };

    engine::Ref<ui::Label> crystalsLabel;
    engine::Ref<ui::Label> unlimitedEnergyLabel;
    engine::Ref<ui::Label> energyLabel;
    engine::Ref<StateLayout> stateLayout;
    engine::Ref<CandyButton> buyButton;
    engine::Ref<ui::Label> popUpTitle;

    // The state comes from the caller and is not worked out from the sale, so the two must match.
    static void showPopUp(GameScene* parent, const SalePtr& sale, EnergySaleState state, OfferPopUpCallbacks callbacks);
    static void registerScene(engine::SceneManager& scenes);

    void init(const SalePtr& shown, EnergySaleState state);
};

// The scene builder names the layout's states with this, so changing a name here changes it there
// as well.
std::string_view stateName(EnergySalePopUp::EnergySaleState state);

}  // namespace bw
