#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "screens/sales/offer_pop_up.h"
#include "screens/sales/sale_reward_rows.h"
#include "shell/widgets/state_layout.h"

namespace bw {

namespace engine {
class SceneManager;
}

class BonusGift;
class CandyButton;

// The contextual offer: up to five reward rows (crystals, boosters, merge items) and one buy button.
class ContextualSalePopUp : public OfferPopUp {
public:
    static constexpr const char* kScene = "ContextualSalePopUp";
    static constexpr std::size_t kMaxRows = 5;
    enum class ContextualRewardsCount : std::int32_t { One = 1, Two = 2, Three = 3, Four = 4 };

    engine::Ref<StateLayout> rewardsCountLayout;
    engine::Ref<CandyButton> buyButton;
    engine::Ref<ui::Label> popUpTitle;
    std::vector<engine::Ref<SaleRewardOneItem>> rewards;

    static void showPopUp(GameScene* parent, const SalePtr& sale, OfferPopUpCallbacks callbacks);
    static void registerScene(engine::SceneManager& scenes);

    void init(const SalePtr& shown);
    // The number of rows filled.
    std::size_t initRewards(const BonusGift& gift);
};

}  // namespace bw
