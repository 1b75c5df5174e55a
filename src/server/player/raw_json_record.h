#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// A record kept as the JSON object it was read from; it writes that object back unchanged.
class RawJsonRecord : public JSONSupport {
public:
    void fromJSON(const JSONObject& obj) override { json_ = obj; }
    JSONObject toJSON() const override { return json_; }

    const JSONObject& json() const { return json_; }
    JSONObject& json() { return json_; }

private:
    JSONObject json_;
};

// Parts of the player record whose formats belong to other subsystems. Until those subsystems define them,
// each part travels as its JSON: constructed empty, read from and written back to its object.
class PlayerBalances : public RawJsonRecord {};
class PaymentBriefInfo : public RawJsonRecord {};
class PlayerProgressivePrices : public RawJsonRecord {};
class AccumulatedUserInfo : public RawJsonRecord {};
class PlayerExperience : public RawJsonRecord {};
class MergeStoreOffer : public RawJsonRecord {};
class AllTutorialStatuses : public RawJsonRecord {};
class DailyTasksStatus : public RawJsonRecord {};
class DailyTimerTaskStatus : public RawJsonRecord {};
class PlayerEnergyInfo : public RawJsonRecord {};
class PlayerFlashSaleInfo : public RawJsonRecord {};
class PendingFreeItems : public RawJsonRecord {};
class PlayerDailyDeals : public RawJsonRecord {};
class PlayerBoardTasks : public RawJsonRecord {};
class PlayerExperienceLock : public RawJsonRecord {};
class PlayerAllWorlds : public RawJsonRecord {};
class PlayerOngoingEvents : public RawJsonRecord {};
class FriendSocialId : public RawJsonRecord {};

}  // namespace bw
