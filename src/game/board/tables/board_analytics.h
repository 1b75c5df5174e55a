#pragma once

#include <cstdint>
#include <optional>

#include "game/economy/analytics/economy_analytics.h"

namespace bw {

// What the boards report to analytics. The analytics services install their implementation at start-up;
// until then every report goes nowhere.
class IBoardAnalytics {
public:
    virtual ~IBoardAnalytics() = default;

    virtual void logInventorySlotPurchase(std::int32_t newCapacity, std::int32_t price,
                                          const std::optional<InGameEventInfo>& eventInfo) = 0;
};

class BoardAnalytics {
public:
    // The installed analytics, or one that records nothing.
    static IBoardAnalytics& current();
    // Not owned; it must outlive every report. nullptr uninstalls.
    static void install(IBoardAnalytics* analytics);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
