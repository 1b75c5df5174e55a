#pragma once

#include <optional>
#include <string>

#include "game/board/model/merge_item.h"
#include "game/economy/analytics/economy_analytics.h"
#include "game/economy/wallet/bonus_gift.h"
#include "game/economy/wallet/in_app_product.h"
#include "platform/devices/analytics/adjust_sdk_stand_in.h"
#include "services/analytics/statistics_parameters.h"
#include "services/analytics/statistics_provider.h"

namespace bw {

// The richer event stream: adds the live event and the player's balances to each event, sends it to DeltaDNA
// (behind the build's switch) and always hands a copy without the balances to the analytics facade.
class DeltaDnaAnalytics {
public:
    // Starts the SDK for the current player and follows the install attribution (managers' context).
    static void init();

    static void logEvent(const std::string& name, StatisticsParametersPtr parameters,
                         const std::optional<InGameEventInfo>& currentEvent, bool skipDefaultParameters = false);
    static void logItemEvent(const std::string& name, const MergeItem& item, StatisticsParametersPtr parameters,
                             const std::optional<InGameEventInfo>& currentEvent);
    // The transaction of a real-money payment; DeltaDNA only.
    static void logPurchase(const std::string& productId, const std::optional<InAppPrice>& price,
                            const std::optional<INativeProduct>& storeProduct, const BonusGift* purchaseBenefit,
                            StatisticsParametersPtr parameters);

    // "live_op" and "live_op_detail", empty texts without a live event.
    static StatisticsParametersPtr appendEventInfo(StatisticsParametersPtr args,
                                                   const std::optional<InGameEventInfo>& currentEvent);
    // "player_level", "balance_energy", "balance_coins", "balance_crystals"; the crystals guard runs on the balances.
    static StatisticsParametersPtr appendMainData(StatisticsParametersPtr parameters);
    // Only a value that is not empty.
    static void appendAdjust(StatisticsParameters& args, const std::string& key, const std::string& value);

    static void logAdjustAttribution(const std::optional<devices::AdjustAttribution>& attribution);
};

}  // namespace bw
