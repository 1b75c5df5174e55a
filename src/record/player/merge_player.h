#pragma once

#include "core/json/json_support.h"
#include "record/player/raw_json_record.h"

#include <memory>
#include <string>
#include <vector>

namespace bw {

// The merge part of the player record. Part records are shared: pending actions replace them in place of
// the record's, and every holder of this object sees the change. The parts' formats belong to the board,
// economy, tutorial and task subsystems and are kept here as their JSON.
class MergePlayer : public IJsonSupport {
public:
    RawPart experienceInfo = newRawPart();
    // Stored boards {"id", "revisionId", "table"}.
    std::vector<RawJsonRecord> mergeTables;
    std::vector<std::string> knownMergeItems;
    // None until a record is read; reading gives a default offer when the key is missing.
    RawPart storeOffer;
    RawPart tutorialStatuses = newRawPart();
    RawPart dailyTasksStatus = newRawPart();
    RawPart dailyTimerTaskStatus = newRawPart();
    RawPart energyInfo = newRawPart();
    RawPart flashSaleInfo = newRawPart();
    RawPart pendingFreeItems = newRawPart();
    RawPart dailyDeals = newRawPart();
    std::vector<RawJsonRecord> boardTasks;
    std::vector<RawJsonRecord> experienceLocks;

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
