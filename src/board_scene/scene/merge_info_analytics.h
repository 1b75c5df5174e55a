#pragma once

#include <cstdint>
#include <optional>

#include "game/board/model/merge_item.h"
#include "game/economy/analytics/economy_analytics.h"

namespace bw {

// What the item info panel reports of its actions; the start-up installs the game's.
class IMergeInfoAnalytics {
public:
    virtual ~IMergeInfoAnalytics() = default;
    virtual void logMergeItemSell(const MergeItem& item, std::int32_t coins,
                                  const std::optional<InGameEventInfo>& currentEvent) = 0;
    virtual void logMergeItemUndoSell(const MergeItem& item, std::int32_t coins,
                                      const std::optional<InGameEventInfo>& currentEvent) = 0;
    virtual void logMergeItemSpeedUp(const MergeItem& item, std::int32_t crystals,
                                     const std::optional<InGameEventInfo>& currentEvent) = 0;
    // A watched video that sped up a production timer, and one that freed a bubble: both count towards the
    // day's and the session's video limits.
    virtual void logRewardedVideoSpeedUp() = 0;
    virtual void logRewardedVideoBubble() = 0;
};

class MergeInfoAnalytics {
public:
    // A silent one while none is installed.
    static IMergeInfoAnalytics& current();
    // Not owned. nullptr uninstalls.
    static void install(IMergeInfoAnalytics* analytics);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
