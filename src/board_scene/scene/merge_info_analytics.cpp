/*
 * Keeps one pointer to the installed reporter and answers with a do-nothing one while it is null,
 * so callers can report without testing for it.
 */
#include "board_scene/scene/merge_info_analytics.h"

namespace bw {

namespace {

class SilentAnalytics final : public IMergeInfoAnalytics {
public:
    void logMergeItemSell(const MergeItem&, std::int32_t, const std::optional<InGameEventInfo>&) override {}
    void logMergeItemUndoSell(const MergeItem&, std::int32_t, const std::optional<InGameEventInfo>&) override {}
    void logMergeItemSpeedUp(const MergeItem&, std::int32_t, const std::optional<InGameEventInfo>&) override {}
    void logRewardedVideoSpeedUp() override {}
    void logRewardedVideoBubble() override {}
};

// Returns the pointer by reference, so install() can write the same slot that the other methods
// read.
IMergeInfoAnalytics*& installed() {
    // Slot: filled when the game is installed.
    static IMergeInfoAnalytics* analytics = nullptr;
    return analytics;
}

}  // namespace

IMergeInfoAnalytics& MergeInfoAnalytics::current() {
    // Stateless: serves while nothing is installed.
    static SilentAnalytics silent;
    return installed() != nullptr ? *installed() : silent;
}

// Replaces the pointer without deleting the old reporter; the installed object has to live until
// it is replaced or uninstalled.
void MergeInfoAnalytics::install(IMergeInfoAnalytics* analytics) {
    installed() = analytics;
}

bool MergeInfoAnalytics::isInstalled() {
    return installed() != nullptr;
}

}  // namespace bw
