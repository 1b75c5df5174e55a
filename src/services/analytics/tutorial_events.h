/*
 * Translates tutorial reports into analytics calls and reads two counts back for the tutorials.
 * The class adds no state of its own: each method goes straight to the static interface of the
 * analytics, first-session or session classes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board_scene/tutorials/tutorial_analytics.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/first_session.h"
#include "services/analytics/session_manager.h"

namespace bw {

// The tutorials' reports through the analytics vocabulary and the first-session funnel (each step once per
// device), and the analytics counters they read.
class TutorialEvents : public ITutorialAnalytics {
public:
    void reportEvent(const std::string& name, const JSONObject& params) override {
        // Two event names are matched exactly and unpacked into typed calls, a missing name
        // parameter becoming an empty string; other events pass through with their parameters
        // untouched.
        if (name == "ftue_flow") {
            AnalyticsManager::logTutorialStep(params.getString("ftue_name").value_or(""),
                                              params.getBool("ftue_complete_flag"), params.getLong("ftue_duration"));
        } else if (name == "Tutorial Finished") {
            AnalyticsManager::logTutorial(params.getString("name").value_or(""));
        } else {
            AnalyticsManager::logEvent(name, params);
        }
    }
    void reportFirstSessionStep(FirstSessionStep step) override {
        // Ids sit two above the enum's values: a step of value 3 is looked up as id 5.
        FirstSession::logFirstSessionStep(FirstSessionEvent::byId(static_cast<std::int32_t>(step) + 2));
    }
    std::optional<std::int32_t> mergedItems() const override {
        // Empty means the count is unknown, for want of a manager or of user info, which keeps it
        // distinct from a count of 0.
        if (!AnalyticsManager::hasInstance()) return std::nullopt;
        const std::optional<AccumulatedUserInfo> info = AnalyticsManager::Instance().getUserInfo();
        return info ? std::optional<std::int32_t>(info->mergedItems) : std::nullopt;
    }
    std::int32_t launchesOnTheDevice() const override { return SessionManager::getLaunchOnTheDevice(); }
};

}  // namespace bw
