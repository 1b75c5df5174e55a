#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/board/model/merge_item.h"
#include "game/board/model/monetization_policy.h"
#include "game/board/tables/merge_monetization_status.h"
#include "game/economy/wallet/referer_category.h"

namespace bw {

// A bubble as it appears: its item and whether a video may open it.
struct BubbleInfo {
    MergeItemPtr item;
    bool allowVideo = false;
};

// The bubble's analytics actions.
enum class BubbleAnalyticsAction : std::int32_t { Appear = 0, BuyOutClick = 1, BuyOutFailed = 2, BuyOutFinished = 3 };

// What the board's bubble and video checks read of the monetization, analytics and rewarded-video services.
// The game installs its implementation at start-up; until then the default policy, empty counters, no
// accumulated player information, no video ready and every showing failed.
class IMergeMonetizationServices {
public:
    virtual ~IMergeMonetizationServices() = default;

    // The policy of the player's current segment, built at each call.
    virtual MonetizationPolicy policy() const = 0;
    virtual MergeMonetizationStatus statusToday() const = 0;
    virtual MergeMonetizationStatus statusSession() const = 0;
    // The merge count of the accumulated player information; none while that is absent.
    virtual std::optional<std::int32_t> mergedItems() const = 0;
    virtual bool isRewardedVideoReadyToShow() const = 0;
    // Shows a rewarded video reported with these parameters; calls back once with whether it was watched to
    // the end.
    virtual void showRewardedVideo(RefererCategory placement, const std::string& productId, std::int32_t amount,
                                   std::function<void(bool)> callback) = 0;
    virtual void logBubbleAction(BubbleAnalyticsAction action, const BubbleInfo& bubble) = 0;
};

class MergeMonetizationServices {
public:
    static IMergeMonetizationServices& current();
    // Not owned. nullptr uninstalls.
    static void install(IMergeMonetizationServices* services);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
