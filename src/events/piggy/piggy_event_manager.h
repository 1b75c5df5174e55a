#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/callbacks/signals.h"
#include "core/json/json_object.h"
#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "events/piggy/player_piggy_event.h"
#include "game/board/model/merge_item_quantity.h"
#include "game/board/tables/main_table_consumables_actions.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/payment_confirmation_info.h"

namespace bw {

class Player;

// The piggy bank: board crystals fill a bank of up to 200, free prizes fall due at 10, 55 and 155, and from 120
// on the bank can be bought out with a real-money purchase, followed by a one-time special offer. An event lasts
// 72 h and the next one starts no earlier than 72 h after its end (a buy-out ends it). The record part
// "playerPiggyEvent" changes only through "gameEvents.piggyBank.update"; its switch is
// GameFeatures::piggyBankFeature.
class PiggyEventManager : public Manager<PiggyEventManager>, public IMergePiggyBank {
public:
    enum class BuyoutType : std::int32_t { FirstBuyout = 0, AdditionalBuyout = 1 };
    enum class AnalyticsEvent : std::int32_t {
        EventStart = 0,
        EnoughCoinsReached = 1,
        BecameFullBank = 2,
        BuyOutPressed = 3,
        BuyOutSuccess = 4
    };
    // Where the manager's analytics events go; the composition root fills it.
    using EventReporter = std::function<void(const std::string& name, const JSONObject& params)>;

    static constexpr std::string_view BALANCE_PASS = "piggyBank";
    static constexpr std::string_view BALANCE_STEP = "piggyStep";
    static constexpr std::string_view PIGGY_OFFER_ID = "piggy_bank_2";
    static constexpr std::string_view kPrizeGroup = "piggy-gift-chest";
    static constexpr std::string_view kDiscountProduct = "p_5";
    static constexpr std::int64_t PIGGY_EVENT_DURATION = 259'200'000;
    static constexpr std::int64_t PIGGY_EVENT_INTERVAL = 259'200'000;
    static constexpr std::int32_t PIGGY_EVENT_LAST_TRANSACTIONS_CHECK = 5;
    static constexpr std::int32_t PIGGY_EVENT_LAST_TRANSACTIONS_MAX_LIMIT = 10;
    static constexpr float PIGGY_SPECIAL_OFFER_CRYSTALS_MULTIPLIER = 1.35f;
    static constexpr std::int32_t MAX_BUYOUT = 1;
    static constexpr std::int32_t PIGGY_BANK_MIN_CRYSTALS = 120;
    static constexpr std::int32_t PIGGY_BANK_MAX_CRYSTALS = 200;
    static constexpr std::int32_t PIGGY_BANK_FREE_PRIZE_1 = 10;
    static constexpr std::int32_t PIGGY_BANK_FREE_PRIZE_2 = 55;
    static constexpr std::int32_t PIGGY_BANK_FREE_PRIZE_3 = 155;
    static constexpr std::int32_t kMinimumLevel = 3;

    PiggyEventManager();

    // Follows the record's bank and fills the prizes from the item catalogue.
    void init() override;
    static EventReporter& reporter();
    static InGameEventInfo eventInfo() { return {"PiggyBank", "PiggyBank"}; }

    // A copy of the current record's event; a new one without a record.
    PlayerPiggyEvent eventStatus() const;
    BackendTime piggyEventStart() const { return eventStatus().piggyStart; }
    BackendTime piggyEventEnd() const;
    BackendTime piggyEventWaitingModeEnd() const { return piggyEventEnd() + PIGGY_EVENT_INTERVAL; }
    // Unknown while game time is not valid.
    BackendTime getNextPiggyEventStart() const;
    // 0 with the switch off or game time invalid; never below 0.
    std::int64_t getEventRemainingTime(BackendTime endTime) const;
    std::int32_t getHoursRemaining() const;

    bool isPiggyEventActive() const;
    // Also true while the event runs.
    bool isPiggyEventWaitingMode() const;
    bool canStartPiggyEvent() const;

    std::int32_t piggyPass() const;
    std::int32_t piggySteps() const;
    // A paid payout is owed; whatever the switch and the time.
    bool hasValidPendingReward() const;
    std::int32_t piggyCoins() const { return piggyCrystals_.value(); }
    bool hasEnoughPiggyCoins() const { return isEnoughCoinsAmount(piggyCoins()); }
    bool hasMaximumPiggyCoins() const { return isMaximumCoinsAmount(piggyCoins()); }
    static bool isEnoughCoinsAmount(std::int32_t coins) { return coins >= PIGGY_BANK_MIN_CRYSTALS; }
    static bool isMaximumCoinsAmount(std::int32_t coins) { return coins >= PIGGY_BANK_MAX_CRYSTALS; }
    std::int32_t getRemainingCoinsToFullBank() const;
    float getPiggyEventProgress() const;
    bool isSpecialOfferBought() const { return eventStatus().isSpecialOfferBought; }
    // Bought and not yet paid out.
    bool isSpecialReward() const;
    bool isMaxBuyoutCount() const { return piggySteps() > 0; }
    BuyoutType convertStepsToBuyout() const;
    // The bank times 1.35 in single precision, halves to the even neighbour.
    static std::int32_t crystalsForSpecialOffer(std::int32_t bank);
    std::int32_t getCrystalsAmountForSpecialOffer() const { return crystalsForSpecialOffer(piggyCoins()); }
    // The special offer's discount against the store's "p_5"; none while the store does not know that product.
    std::optional<std::int32_t> getDiscountPercent() const;
    static std::int32_t discountPercent(std::int32_t offerCrystals, float productPrice);
    // NoConfirm while exactly one payout is owed.
    std::optional<PaymentConfirmationInfo> getPiggyBankConfirmationInfo() const;

    bool isRewardClaimed(std::size_t index) const;
    // None out of range.
    const std::vector<MergeItemQuantity>* getPrizeForCrystalsByIndex(std::size_t index) const;
    // The unclaimed prizes whose threshold the count reaches, by index.
    bool tryToGetPrizeForCrystals(std::int32_t count,
                                  std::map<std::size_t, std::vector<MergeItemQuantity>>& rewards) const;
    bool hasPrizeForCrystalsToClaim() const;
    // Puts the prize in the main board's pending content and marks it claimed; nothing when claimed or out of range.
    void giveReward(std::size_t index);

    // Fills the bank up to its capacity; a full bank swallows the rest and saves nothing.
    void addPiggyCrystals(std::int32_t quantity) override;
    // Credits the payout and takes the owed payout back; the bank keeps its count until the next start.
    void collectCrystalsForEvent(std::int32_t crystals);
    void setPiggyBankAsBought();
    void setSpecialOfferAsBought();
    void setSpecialRewardAsCollected();
    // True once after each start: the previous event's items are to be taken off the board (the mark is saved).
    bool isPiggyItemsExpired();
    void startPiggyEvent();
    // After the paid payout closed.
    void finishPiggyEvent();

    const std::vector<std::int32_t>& crystalsForPrize() const { return crystalsForPrize_; }
    const std::vector<std::vector<MergeItemQuantity>>& prizes() const { return prizes_; }
    BehaviorSubject<std::int32_t>& piggyCrystals() { return piggyCrystals_; }
    SignalVoid& signalOnPiggyEventFinished() { return signalOnPiggyEventFinished_; }

    static void logPiggyBankEvent(AnalyticsEvent event);

private:
    void onPlayerUpdated(const Player& player);
    void initPrizes();
    // Queues the edited copy as the record's event.
    static void updatePiggyEventOnBackend(const PlayerPiggyEvent& event);
    template <class Edit>
    void editAndSave(Edit edit) {
        PlayerPiggyEvent event = eventStatus();
        edit(event);
        updatePiggyEventOnBackend(event);
    }

    std::vector<std::int32_t> crystalsForPrize_;
    std::vector<std::vector<MergeItemQuantity>> prizes_;
    BehaviorSubject<std::int32_t> piggyCrystals_{0};
    SignalVoid signalOnPiggyEventFinished_;
};

}  // namespace bw
