#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/referer_category.h"
#include "record/pending/pending_action.h"

namespace bw {

class Player;

// The coins balance of the player record for the screens; changes it only through pending actions.
class CoinsManager : public Manager<CoinsManager> {
public:
    // Follows every published record.
    void init() override;

    BehaviorSubject<std::int32_t>& coins() { return coins_; }
    std::int32_t coinsQuantity() const { return coinsQuantity_; }
    // Also sets coins.
    void setCoinsQuantity(std::int32_t value);

    bool isEnoughCoins(std::int32_t price) const { return coinsQuantity_ >= price; }

    void addCoins(std::int32_t amount, RefererCategory category, const std::optional<InGameEventInfo>& currentEvent,
                  std::string_view productId, PendingActionMode mode);
    // Spends the whole amount in mode SaveImmediately and, with a product id, reports the use. When the player
    // holds less, or the queue refuses the action, nothing is spent or reported and the answer is false.
    bool subtractCoins(std::string_view productId, std::int32_t amount, RefererCategory refererCategory,
                       const std::optional<InGameEventInfo>& currentEvent);
#if BW_DEV_BUILD
    // Developer tools only; nothing is reported.
    void cheatAddCoins(std::int32_t amount);
#endif

private:
    void onPlayerUpdated(const Player& player);

    BehaviorSubject<std::int32_t> coins_{0};
    std::int32_t coinsQuantity_ = 0;
};

}  // namespace bw
