/*
 * Provides access to the current monetization services through a shared slot, and defines an
 * implementation that offers no videos and logs nothing.
 */
#include "game/board/game/merge_monetization_services.h"

#include "core/runtime/current_slot.h"

namespace bw {

namespace {

class MissingMonetizationServices : public IMergeMonetizationServices {
public:
    MonetizationPolicy policy() const override { return {}; }
    MergeMonetizationStatus statusToday() const override { return {}; }
    MergeMonetizationStatus statusSession() const override { return {}; }
    // An empty count makes canShowBubbleForVideo refuse, whatever the policy's limits are.
    std::optional<std::int32_t> mergedItems() const override { return std::nullopt; }
    bool isRewardedVideoReadyToShow() const override { return false; }
    void showRewardedVideo(RefererCategory, const std::string&, std::int32_t,
                           std::function<void(bool)> callback) override {
        // The callback gets its failure at once, before this call returns, so a caller is not left
        // waiting. Calling an empty std::function would throw, hence the check.
        if (callback) callback(false);
    }
    void logBubbleAction(BubbleAnalyticsAction, const BubbleInfo&) override {}
};

using ServicesSlot = CurrentSlot<IMergeMonetizationServices, MissingMonetizationServices>;

}  // namespace

IMergeMonetizationServices& MergeMonetizationServices::current() {
    return ServicesSlot::current();
}

void MergeMonetizationServices::install(IMergeMonetizationServices* services) {
    ServicesSlot::install(services);
}

bool MergeMonetizationServices::isInstalled() {
    return ServicesSlot::installed() != nullptr;
}

}  // namespace bw
