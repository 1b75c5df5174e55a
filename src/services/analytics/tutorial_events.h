#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "board_scene/tutorials/tutorial_analytics.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/session_manager.h"

namespace bw {

// The tutorials' events, through the analytics manager's log, and the analytics counters they read.
class TutorialEvents : public ITutorialAnalytics {
public:
    void reportEvent(const std::string& name, const JSONObject& params) override {
        AnalyticsManager::logEvent(name, params);
    }
    void reportFirstSessionStep(FirstSessionStep step) override {
        if (!reportedSteps_.insert(step).second) return;
        JSONObject params;
        params.set("step", stepName(step));
        reportEvent("FirstSession", params);
    }
    std::optional<std::int32_t> mergedItems() const override {
        if (!AnalyticsManager::hasInstance()) return std::nullopt;
        const auto& info = AnalyticsManager::Instance().userInfo();
        return info ? std::optional<std::int32_t>(info->mergedItems) : std::nullopt;
    }
    std::int32_t launchesOnTheDevice() const override { return SessionManager::getLaunchOnTheDevice(); }

private:
    static const char* stepName(FirstSessionStep step) {
        switch (step) {
            case FirstSessionStep::InitialDialog_DialogStart:
                return "InitialDialog_DialogStart";
            case FirstSessionStep::InitialDialog_DialogFinished:
                return "InitialDialog_DialogFinished";
            case FirstSessionStep::MergeScene_StartLoading:
                return "MergeScene_StartLoading";
            case FirstSessionStep::HowToPlay_TutorialStarted:
                return "HowToPlay_TutorialStarted";
            case FirstSessionStep::HowToPlay_TutorialFinished:
                return "HowToPlay_TutorialFinished";
            case FirstSessionStep::FirstTask_TutorialStarted:
                return "FirstTask_TutorialStarted";
            case FirstSessionStep::FirstTask_TutorialFinished:
                return "FirstTask_TutorialFinished";
            case FirstSessionStep::SecondTask_TutorialStarted:
                return "SecondTask_TutorialStarted";
            case FirstSessionStep::SecondTask_TutorialFinished:
                return "SecondTask_TutorialFinished";
            case FirstSessionStep::MapTask_TutorialStarted:
                return "MapTask_TutorialStarted";
        }
        return "";
    }

    std::set<FirstSessionStep> reportedSteps_;
};

}  // namespace bw
