#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/devices/device_journal.h"
#include "platform/json/node.h"

namespace bw::devices {

// A parameter of an analytics SDK call: a whole number or a text.
using AnalyticsValue = std::variant<std::int64_t, std::string>;
using AnalyticsValues = std::map<std::string, AnalyticsValue>;

// Where the phone's analytics SDKs stand in: each call is one journal line {"analytics": service, "call": name,
// ...its fields}, secrets masked by the journal. The newest recorder is the current one (the social network's
// stand-in, which outlives resets, records through it). Any thread.
class AnalyticsRecorder {
public:
    explicit AnalyticsRecorder(DeviceJournal& journal);
    ~AnalyticsRecorder();
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    // None while no recorder exists.
    static AnalyticsRecorder* current();

    // `fields` is an object (or none) whose members follow "analytics" and "call".
    void record(std::string_view service, std::string_view call, const json::NodePtr& fields = {});
    static json::NodePtr toJson(const AnalyticsValues& values);

private:
    DeviceJournal& journal_;
};

}  // namespace bw::devices
