#pragma once

#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "services/notifications/push_values.h"

namespace bw {

// The system ids of one category's scheduled notifications, as decimal texts.
struct OfflinePushScheduledPush : JSONSupport {
    std::string pushCategory;
    std::vector<std::string> pushIds;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& json) override;
};

// The ids of every category the game scheduled, kept across runs so that a later run can cancel them:
// {"pushes": [{"pushCategory", "pushIds": [...]}]}, at most one entry a category, in the order of first use.
struct OfflinePushStorage : JSONSupport {
    std::vector<OfflinePushScheduledPush> pushes;

    // The category's entry, appended empty when there is none.
    OfflinePushScheduledPush& getOrCreate(const PushId& id);

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& json) override;
};

}  // namespace bw
