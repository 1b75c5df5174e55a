#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

// The check before a crystal spending: true at once when the balance covers the quantity; otherwise the
// store opens, and the answer is true only when the store reported success and the balance now covers it.
namespace EnsureEnoughCrystalsRoute {
bool isEnoughCrystals(std::int32_t quantity);
void ensureEnough(std::int32_t quantity, const PurchaseReferer& referer,
                  const std::optional<InGameEventInfo>& currentEvent, std::function<void(bool)> callback);
}  // namespace EnsureEnoughCrystalsRoute

// The check before a coin spending: true at once when the balance covers the quantity; otherwise the toast
// "You need more money!" and false. No store opens for coins.
namespace EnsureEnoughCoinsRoute {
bool isEnoughCoins(std::int32_t quantity);
void ensureEnough(std::int32_t quantity, const PurchaseReferer& referer,
                  const std::optional<InGameEventInfo>& currentEvent, std::function<void(bool)> callback);
}  // namespace EnsureEnoughCoinsRoute

}  // namespace bw
