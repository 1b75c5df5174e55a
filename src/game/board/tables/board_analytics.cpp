/*
 * Keeps one replaceable analytics receiver in a slot: current() hands out the installed one or a
 * silent one, so callers report without a null check, and isInstalled() tells the two cases apart.
 */
#include "game/board/tables/board_analytics.h"

#include "core/runtime/current_slot.h"

namespace bw {

namespace {

class SilentBoardAnalytics : public IBoardAnalytics {
public:
    void logInventorySlotPurchase(std::int32_t, std::int32_t, const std::optional<InGameEventInfo>&) override {}
};

using AnalyticsSlot = CurrentSlot<IBoardAnalytics, SilentBoardAnalytics>;

}  // namespace

IBoardAnalytics& BoardAnalytics::current() {
    return AnalyticsSlot::current();
}

void BoardAnalytics::install(IBoardAnalytics* analytics) {
    AnalyticsSlot::install(analytics);
}

bool BoardAnalytics::isInstalled() {
    return AnalyticsSlot::installed() != nullptr;
}

}  // namespace bw
