/*
 * Plays the monetization services with answers taken from public fields. Constructing the object
 * installs it and destroying it clears the slot; in between, the queries read the fields afresh,
 * so a test can change an answer in mid-game. Bubble actions and video requests are kept in the
 * order they arrive.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/board/game/merge_monetization_services.h"

namespace bw::test {

// Monetization services whose answers a test sets; installed for its lifetime. Bubbles that appear and the
// reported bubble actions are kept.
class ScriptedMonetization : public IMergeMonetizationServices {
public:
    ScriptedMonetization() { MergeMonetizationServices::install(this); }
    // Clears the slot instead of putting back an earlier instance, so two of these shouldn't live
    // at the same time.
    ~ScriptedMonetization() override { MergeMonetizationServices::install(nullptr); }
    // The installed pointer is this object's address, and the destructor of a copy would clear the
    // slot while the original is still in use.
    ScriptedMonetization(const ScriptedMonetization&) = delete;
    ScriptedMonetization& operator=(const ScriptedMonetization&) = delete;

    MonetizationPolicy policy() const override { return currentPolicy; }
    MergeMonetizationStatus statusToday() const override { return today; }
    MergeMonetizationStatus statusSession() const override { return session; }
    std::optional<std::int32_t> mergedItems() const override { return merges; }
    bool isRewardedVideoReadyToShow() const override { return videoReady; }
    void logBubbleAction(BubbleAnalyticsAction action, const BubbleInfo& bubble) override {
        // An appearing bubble goes into both lists. For other actions only the kind is kept, not
        // the bubble.
        if (action == BubbleAnalyticsAction::Appear) appeared.push_back(bubble);
        bubbleActions.push_back(action);
    }
    // Answers at once with `videoWatched`.
    void showRewardedVideo(RefererCategory placement, const std::string& productId, std::int32_t amount,
                           std::function<void(bool)> callback) override {
        shownVideos.push_back({placement, productId, amount});
        // The request is stored first, so the callback already finds it in shownVideos. videoReady
        // plays no part here: the answer is videoWatched even when it is false.
        if (callback) callback(videoWatched);
    }

    struct ShownVideo {
        RefererCategory placement = RefererCategory::Unknown;
        std::string productId;
        std::int32_t amount = 0;
    };

    MonetizationPolicy currentPolicy;
    MergeMonetizationStatus today;
    MergeMonetizationStatus session;
    std::optional<std::int32_t> merges = 100;
    bool videoReady = true;
    bool videoWatched = true;
    std::vector<ShownVideo> shownVideos;
    std::vector<BubbleInfo> appeared;
    std::vector<BubbleAnalyticsAction> bubbleActions;
};

}  // namespace bw::test
