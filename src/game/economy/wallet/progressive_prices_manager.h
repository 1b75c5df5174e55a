#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/runtime/manager.h"
#include "game/economy/wallet/progressive_prices.h"

namespace bw {

// The built-in settings of one progressive price; refreshMaxTime (milliseconds from the last use to the end
// of the decay) is kept per process, 0 until known.
struct ProgressiveLocalParams {
    float basicMultiplier = 1.0f;
    float step = 0.0f;
    std::int32_t maxLevel = 0;
    std::int64_t interval = 0;
    std::int64_t refreshMaxTime = 0;
};

// Prices that rise one step per purchase and fall back one step per interval without one. The steps live in
// the core data's "playerProgressivePrice" and change only through UpdateProgressivePriceAction.
class ProgressivePricesManager : public Manager<ProgressivePricesManager> {
public:
    static constexpr std::string_view kDuplicate = "duplicate";

    ProgressivePricesManager();

    // Runs at every log-in: forgets the decay ends kept in memory and queues a fresh entry for every price the
    // record does not hold yet.
    void init() override;

    bool isAvailableProgressiveBuyout(std::string_view progressiveId) const;
    // The progressive price of a progressive id, else the basic price.
    std::int32_t getProgressivePrice(std::string_view progressiveId, std::int32_t basicPrice) const;
    // Multiplier x basic price in single precision, halves to the even neighbour; the basic price without a
    // stored entry or settings.
    std::int32_t calculateProgressivePrice(std::string_view progressiveId, std::int32_t basicPrice) const;
    // One purchase: the stored step rises (up to the maximum) and the decay restarts from now.
    void buyProgressiveElement(std::string_view progressiveId);
    // Applies the decay and saves the entry when its step fell.
    void updateProgressivePrices(std::string_view progressiveId);
    void updateBackend(const ProgressivePrices& entry);

    const std::map<std::string, ProgressiveLocalParams, std::less<>>& progressiveParams() const {
        return progressiveParams_;
    }

private:
    std::optional<ProgressivePrices> storedEntry(std::string_view progressiveId) const;
    // Lowers the step to what the time left to the end of the decay allows, keeping that end. Answers whether
    // the step changed.
    bool calculateTimeToReducePriceSteps(ProgressivePrices& entry, ProgressiveLocalParams& params) const;

    std::map<std::string, bool, std::less<>> progressivePrices_;
    std::map<std::string, ProgressiveLocalParams, std::less<>> progressiveParams_;
};

}  // namespace bw
