/*
 * Keeps the tutorials' reports in memory so that tests can compare them as plain values. An object
 * installs itself when built and clears the installed pointer when destroyed, so two alive at once
 * would displace each other.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board_scene/tutorials/tutorial_analytics.h"

namespace bw::test {

// The tutorials' reports as lines: "ftue_flow How-To-Merge Start", "Tutorial Finished How-To-Merge".
class RecordingTutorialAnalytics : public ITutorialAnalytics {
public:
    RecordingTutorialAnalytics() { TutorialAnalytics::install(this); }
    ~RecordingTutorialAnalytics() override { TutorialAnalytics::install(nullptr); }
    RecordingTutorialAnalytics(const RecordingTutorialAnalytics&) = delete;
    RecordingTutorialAnalytics& operator=(const RecordingTutorialAnalytics&) = delete;

    // A missing name becomes an empty string. Only ftue_flow reports add a duration, so an index
    // into events does not always match one into durations.
    void reportEvent(const std::string& name, const JSONObject& params) override {
        if (name == "ftue_flow") {
            events.push_back(name + " " + params.getString("ftue_name").value_or("") + " " +
                             params.getString("ftue_step_name").value_or(""));
            durations.push_back(params.getLong("ftue_duration"));
        } else {
            events.push_back(name + " " + params.getString("name").value_or(""));
        }
    }
    void reportFirstSessionStep(FirstSessionStep step) override { steps.push_back(step); }
    std::optional<std::int32_t> mergedItems() const override { return merged; }
    std::int32_t launchesOnTheDevice() const override { return launches; }

    std::vector<std::string> events;
    std::vector<std::int64_t> durations;
    std::vector<FirstSessionStep> steps;
    // Starts as a known 0, not as an absent count.
    std::optional<std::int32_t> merged = 0;
    std::int32_t launches = 1;
};

}  // namespace bw::test
