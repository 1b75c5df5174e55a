#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/offers/payer_offers.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/economy/sales/backward_timer.h"
#include "screens/store/daily_deals_item.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/signal.h"
#include "shell/widgets/state_layout.h"

namespace bw {

enum class DailyOffersCount : std::int32_t { One = 1, Two = 2, Three = 3 };
std::string_view stateName(DailyOffersCount count);

// The store's "Daily Deals" section: the day's deal with up to three reward rows, a countdown to the next device
// midnight and the buy button; hidden while there is no deal or it is bought.
class DailyDealsInShop : public engine::Component {
public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 560;
    static constexpr std::size_t kRows = 3;

    // The section template: a new section object under the parent.
    static DailyDealsInShop& create(engine::GameObject& parent, std::string_view name);

    // Starts a new deal day when due and shows the deal, or hides the section.
    void init();
    void changeOfferVisibleStatus(bool shown);
    void initTimer();
    void showRewards();
    void showOfferItems(std::size_t count);
    void onBuyout();

    const std::optional<DailyOffer>& offer() const { return offer_; }
    // The shown deal, once per click.
    Signal<DailyOffer>& onBuyOutClick() { return onBuyOutClick_; }

    std::vector<engine::Ref<DailyDealsItem>> items;
    engine::Ref<CandyButton> buyOfferButton;
    engine::Ref<BackwardTimer> offerTimer;
    engine::Ref<CandyLabel> offerTitle;
    engine::Ref<StateLayout> offersCountLayout;

private:
    std::optional<DailyOffer> offer_;
    Signal<DailyOffer> onBuyOutClick_;
    bool isTimerInitialized_ = false;
    bool isClickBound_ = false;
};

}  // namespace bw
