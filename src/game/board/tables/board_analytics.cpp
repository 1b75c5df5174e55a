#include "game/board/tables/board_analytics.h"

namespace bw {

namespace {

class SilentBoardAnalytics : public IBoardAnalytics {
public:
    void logInventorySlotPurchase(std::int32_t, std::int32_t, const std::optional<InGameEventInfo>&) override {}
};

IBoardAnalytics*& installedAnalytics() {
    static IBoardAnalytics* analytics = nullptr;
    return analytics;
}

}  // namespace

IBoardAnalytics& BoardAnalytics::current() {
    static SilentBoardAnalytics silent;
    IBoardAnalytics* installed = installedAnalytics();
    return installed ? *installed : silent;
}

void BoardAnalytics::install(IBoardAnalytics* analytics) {
    installedAnalytics() = analytics;
}

bool BoardAnalytics::isInstalled() {
    return installedAnalytics() != nullptr;
}

}  // namespace bw
