#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/runtime/manager.h"
#include "core/time/backend_time.h"
#include "game/economy/offers/payer_offers.h"
#include "game/economy/offers/player_daily_deals.h"

namespace bw {

// The store's daily deal: one deal per device day, chosen by the player's spend group and a position that
// advances by one on each new device day in the same group (0 on a group change or past the list's end).
// The day's state lives in the merge part's "dailyDeals", changed only through copies that its save carries.
class DailyDealsManager : public Manager<DailyDealsManager> {
public:
    // Builds the table, starts the first deal day of a new player, then starts a new day when the device day
    // changed.
    void init() override;

    // Starts a new deal day when the device day changed since the saved time; false otherwise.
    bool tryToChangeDay();
    std::optional<DailyOffer> getCurrentOffer();
    // Records that the day's deal was bought (its benefit comes with the purchase).
    void buyOffer();
    // The next device midnight; while game time is invalid the last one computed.
    BackendTime calculateTimeTillNextDay();
    bool isSameDay() const;

    bool curDealBought() const { return curDealBought_; }
    void setCurDealBought(bool bought) { curDealBought_ = bought; }
    std::int32_t curDayIndex() const { return curDayIndex_; }
    std::int32_t curTotalPurchasesSum() const { return curTotalPurchasesSum_; }

    // Developer widgets.
    void changeSavedDailyOfferGameTest(const std::optional<DailyOffer>& offer);
    // None before init.
    const std::vector<PayerGroup>* getAllPayerGroupsGameTest() const;
    // Moves the saved time a day back, so that the next check starts a new day.
    void changeDayGameTest();

private:
    PlayerDailyDeals record() const;
    void copyFromRecord(const PlayerDailyDeals& deals);
    void tryToInitializeDealsInFirstTime();
    std::int32_t correctlyIncrementDayIndex(const PlayerDailyDeals& deals) const;
    static std::int32_t totalSpend();
    static void updateDailyDeals(const PlayerDailyDeals& deals);

    std::unique_ptr<OffersForDailyDeals> offersForDailyDeals_;
    std::int32_t curDayIndex_ = 0;
    std::int32_t curTotalPurchasesSum_ = 0;
    bool curDealBought_ = false;
    BackendTime timeToNextDay_;
    std::optional<DailyOffer> savedDailyOffer_;
};

}  // namespace bw
