#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "game/board/model/merge_enums.h"
#include "game/economy/analytics/economy_analytics.h"
#include "platform/engine/vector3.h"

namespace bw {

enum class MergeConsumableSource : std::int32_t { None = 0, PickFromBoard = 1, Sell = 2, SellUndo = 3 };

// What a board game credits when it collects or sells items.
class IMergeConsumablesActions {
public:
    virtual ~IMergeConsumablesActions() = default;
    // productId: the serialize id of the item; the flight starts at the world position when given.
    virtual void collectConsumables(std::string_view productId, MergeConsumableType type, MergeConsumableSource source,
                                    std::int32_t quantity, std::optional<engine::Vector3> consumableSource) = 0;
    // False when nothing was taken back (a type that cannot be, or a balance too small).
    virtual bool subtractConsumables(std::string_view productId, MergeConsumableType type, MergeConsumableSource source,
                                     std::int32_t quantity) = 0;
};

class IScenePrizeDestinations;

// Makes the consumables actions of one board game.
class IMergeConsumablesActionsFactory {
public:
    virtual ~IMergeConsumablesActionsFactory() = default;
    // prizeDestinations may be none.
    virtual std::shared_ptr<IMergeConsumablesActions> create(IScenePrizeDestinations* prizeDestinations,
                                                             const std::optional<InGameEventInfo>& eventInfo) = 0;
};

}  // namespace bw
