#pragma once

#include "core/json/json_support.h"
#include "server/player/player_merge_table.h"
#include "server/player/raw_json_record.h"

#include <memory>
#include <string>
#include <vector>

namespace bw {

// The merge part of the player record. Part records are shared: pending actions replace them in place of
// the record's, and every holder of this object sees the change.
class MergePlayer : public IJsonSupport {
public:
    std::shared_ptr<PlayerExperience> experienceInfo = std::make_shared<PlayerExperience>();
    std::vector<PlayerMergeTable> mergeTables;
    std::vector<std::string> knownMergeItems;
    // None until a record is read; reading gives a default offer when the key is missing.
    std::shared_ptr<MergeStoreOffer> storeOffer;
    std::shared_ptr<AllTutorialStatuses> tutorialStatuses = std::make_shared<AllTutorialStatuses>();
    std::shared_ptr<DailyTasksStatus> dailyTasksStatus = std::make_shared<DailyTasksStatus>();
    std::shared_ptr<DailyTimerTaskStatus> dailyTimerTaskStatus = std::make_shared<DailyTimerTaskStatus>();
    std::shared_ptr<PlayerEnergyInfo> energyInfo = std::make_shared<PlayerEnergyInfo>();
    std::shared_ptr<PlayerFlashSaleInfo> flashSaleInfo = std::make_shared<PlayerFlashSaleInfo>();
    std::shared_ptr<PendingFreeItems> pendingFreeItems = std::make_shared<PendingFreeItems>();
    std::shared_ptr<PlayerDailyDeals> dailyDeals = std::make_shared<PlayerDailyDeals>();
    std::vector<PlayerBoardTasks> boardTasks;
    std::vector<PlayerExperienceLock> experienceLocks;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
