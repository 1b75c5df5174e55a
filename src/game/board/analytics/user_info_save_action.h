#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/board/analytics/accumulated_user_info.h"
#include "record/pending/pending_action.h"

namespace bw {

// "analytics.user-info.save" {"userInfo": the whole record}: replaces any queued save of its kind; its replay
// puts a copy of the record in place of the player's.
class UserInfoSaveAction final : public PendingAction {
public:
    static constexpr std::string_view kActionId = "analytics.user-info.save";
    static constexpr std::string_view kApiVersion = "1.0";

    explicit UserInfoSaveAction(AccumulatedUserInfo userInfo) : userInfo(std::move(userInfo)) {}

    AccumulatedUserInfo userInfo;

    static std::shared_ptr<UserInfoSaveAction> fromParams(const JSONObject& params);

    bool allowReplacement() const override { return true; }
    bool shouldReplace(const PendingAction& /*oldAction*/) const override { return true; }
    std::string actionId() const override { return std::string(kActionId); }
    std::string apiVersion() const override { return std::string(kApiVersion); }
    JSONObject getActionParams() const override;
    void updatePlayer(Player& player) override;
};

class PendingActionRegistry;
void registerAnalyticsActions(PendingActionRegistry& registry);

}  // namespace bw
