#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/booster.h"
#include "game/economy/wallet/booster_info.h"
#include "game/economy/wallet/game_purchase.h"
#include "game/economy/wallet/payment_currency.h"
#include "game/economy/wallet/player_balances.h"

namespace bw {

// One pack as the purchase pop-up shows it.
struct BoosterPurchase {
    BoosterInfo boosterInfo;
    std::shared_ptr<const InnerProduct> product;
    // The booster's quantity in the product's benefit.
    std::int32_t boosterQuantity = 0;
};

// What the applicability check asks of the running board.
class IBoosterBoard {
public:
    virtual ~IBoosterBoard() = default;
    virtual std::int32_t emptyCellsCount() const = 0;
    virtual void showMessage(const std::string& text) = 0;
};

// Booster quantities (named balances under the boosters' server ids), descriptions and packs. Descriptions and
// pack lists are made on first request and kept until re-login drops the manager.
class BoosterManager : public Manager<BoosterManager> {
public:
    static constexpr std::string_view kActiveBoostersKey = "active_boosters";
    // The pack ids are the server id followed by these, in this order.
    static constexpr std::array<std::string_view, 4> kPackSuffixes = {"_x1", "_x3", "_x9", "_x18"};

    void init() override {}

    static std::vector<Booster> getLevelBoosters();

    // 0 for a booster without a balance.
    std::int32_t getBoosterQuantity(Booster booster);
    // std::invalid_argument for a booster without a balance (Duplicate).
    BehaviorSubject<std::int32_t>& getBoosterQuantitySubject(Booster booster);
    bool canUseBooster(Booster booster) { return getBoosterQuantity(booster) > 0; }

    // Spends one (mode SaveImmediately) and reports the use on the item.
    void decrementBooster(std::string_view appliedTo, Booster booster,
                          const std::optional<InGameEventInfo>& currentEvent);
    void addBooster(Booster booster, std::int32_t amount, RefererCategory category, PaymentCurrency currency,
                    const std::optional<InGameEventInfo>& currentEvent, std::string_view productId);

    // The confirmation of the one supported booster above 0 in the balances; none for no or several boosters.
    static std::optional<PaymentConfirmationInfo> getBoostersPurchaseConfirmation(const PlayerBalances& balances);
    // The packs of the price list in pack order; a pack id the list lacks is left out (logged once).
    const std::vector<BoosterPurchase>& getBoosterPrice(Booster booster);
    // Duplicate needs one empty cell, Breakdown two (else the board shows why); Supercharger always applies.
    static bool checkIfCanApplyBooster(Booster booster, IBoosterBoard& board);
    const BoosterInfo& getBoosterDescription(Booster booster);

    static std::vector<Booster> getActiveBoosters();
    static void setActiveBoosters(const std::vector<Booster>& boosters);

private:
    std::map<Booster, BoosterInfo> descriptions_;
    std::map<Booster, std::vector<BoosterPurchase>> packs_;
};

}  // namespace bw
