#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/utils/point.h"
#include "game/board/model/merge_cell_content.h"

namespace bw {

class IDemandTaskController;

// The prices the rules show for a blocked content; the board's price sheet answers them.
class IMergeRulesPricing {
public:
    virtual ~IMergeRulesPricing() = default;
    // Crystals to open the content's bubble.
    virtual std::int32_t getBubbleUnlockPrice(const MergeCellContent& content) const = 0;
    // Crystals to free a web-covered content; 0 for other layers.
    virtual std::int32_t getUnlockPrice(const MergeCellContent& content) const = 0;
    virtual bool duplicateBoosterEnabled() const = 0;
    // Crystals to finish a wait of that many milliseconds now.
    virtual std::int32_t getSpeedUpPrice(std::int64_t remainingTime) const = 0;
};

// The task controller of the world a board serves, as far as the rules ask it; the task model fills it in,
// and a board built before the task manager reaches the controller later through it.
class IMergeTaskAccess {
public:
    virtual ~IMergeTaskAccess() = default;
    virtual bool hasTaskController() const = 0;
    // Whether an active task of the controller requires the item.
    virtual bool isRequiredForTask(std::string_view serializeId) const = 0;
    // The controller as the item demand reads it; none when it offers no demand.
    virtual const IDemandTaskController* demandTaskController() const { return nullptr; }
};

// The board controller as the rules see it.
class IMergeRulesTableView {
public:
    virtual ~IMergeRulesTableView() = default;
    // Every cell under a cloud whose lock is still locked.
    virtual const std::unordered_set<Point>& ignoredPoints() const = 0;
    // Group id -> number of producers of the group, for the sellable-if-not-last rule.
    virtual const std::unordered_map<std::string, std::int32_t>& saleableItemsIfNotLast() const = 0;
};

}  // namespace bw
