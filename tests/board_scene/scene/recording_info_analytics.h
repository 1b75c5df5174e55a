/*
 * Turns the info panel's analytics calls into plain text lines that a test can compare in order.
 * Constructing the recorder makes it the installed receiver and destroying it installs null, so
 * lifetimes of two recorders must not overlap.
 */
#pragma once

#include <string>
#include <vector>

#include "board_scene/scene/merge_info_analytics.h"

namespace bw::test {

// The item info panel's reports as "event item amount" lines; installed for its lifetime.
class RecordingInfoAnalytics final : public IMergeInfoAnalytics {
public:
    RecordingInfoAnalytics() { MergeInfoAnalytics::install(this); }
    ~RecordingInfoAnalytics() override { MergeInfoAnalytics::install(nullptr); }
    // A copy's destructor would uninstall the receiver while the original is still recording.
    RecordingInfoAnalytics(const RecordingInfoAnalytics&) = delete;
    RecordingInfoAnalytics& operator=(const RecordingInfoAnalytics&) = delete;

    void logMergeItemSell(const MergeItem& item, std::int32_t coins, const std::optional<InGameEventInfo>&) override {
        add("sell", item, coins);
    }
    void logMergeItemUndoSell(const MergeItem& item, std::int32_t coins,
                              const std::optional<InGameEventInfo>&) override {
        add("undo", item, coins);
    }
    void logMergeItemSpeedUp(const MergeItem& item, std::int32_t crystals,
                             const std::optional<InGameEventInfo>&) override {
        add("speed-up", item, crystals);
    }
    // No item or amount is passed here, so the line is fixed text.
    void logRewardedVideoSpeedUp() override { reports.emplace_back("video speed-up"); }
    void logRewardedVideoBubble() override { reports.emplace_back("video bubble"); }

    std::vector<std::string> reports;

private:
    // A sale for 5 coins gives "sell", the item's serialized id and "5", parted by single spaces.
    void add(const char* event, const MergeItem& item, std::int32_t amount) {
        reports.push_back(std::string(event) + " " + item.serializeId() + " " + std::to_string(amount));
    }
};

}  // namespace bw::test
