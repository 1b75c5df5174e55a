/*
 * Splits the travel offer's pop-up into a shared base, which sets the title and the buy button,
 * and a Paris version that supplies the reward rows. The base's init calls the virtual methods, so
 * it must run on a finished object, after the scene's references are set.
 */
#pragma once

#include <cstdint>
#include <string>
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

// The base of the travel-event offers: a title, reward rows and one buy button.
class TravelEventSalePopUp : public OfferPopUp {
public:
    engine::Ref<ui::Label> popUpTitle;
    engine::Ref<CandyButton> buyButton;

    void init(const SalePtr& shown);
    virtual std::string getPopUpTitle() const;
    // Called from init only when the sale has purchase info.
    virtual void initRewards(const BonusGift& gift) = 0;
};

// The Paris travel event's offer: up to three reward rows.
class TravelEventParisSalePopUp : public TravelEventSalePopUp {
public:
    static constexpr const char* kScene = "TravelEventParisSalePopUp";
    // Sets the number of rows built, the layout variants and the most rewards shown.
    static constexpr std::size_t kMaxRows = 3;
    enum class EventSaleRewardsCount : std::int32_t { One = 1, Two = 2, Three = 3 };

    engine::Ref<StateLayout> rewardsCountLayout;
    std::vector<engine::Ref<EventPurchaseItem>> rewards;

    static void showPopUp(GameScene* parent, const SalePtr& sale, OfferPopUpCallbacks callbacks);
    static void registerScene(engine::SceneManager& scenes);

    void initRewards(const BonusGift& gift) override;
    std::size_t filledRows() const { return filled_; }

private:
    // Rows used by the latest initRewards; 0 before it runs or for an empty gift.
    std::size_t filled_ = 0;
};

}  // namespace bw
