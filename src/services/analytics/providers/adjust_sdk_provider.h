#pragma once

#include <optional>

#include "core/json/json_object.h"
#include "core/subjects/behavior_subject_repeat.h"
#include "platform/devices/analytics/adjust_sdk_stand_in.h"
#include "services/analytics/statistics_parameters.h"

namespace bw {

enum class AdjustMessage { Init = 0, Event = 1, RealPayment = 2 };

std::string_view messageName(AdjustMessage message);

// The thin layer over the attribution service's SDK; it also publishes the install attribution.
class AdjustSdkProvider {
public:
    static constexpr std::string_view GAME_OBJECT_NAME = "Adjust";

    explicit AdjustSdkProvider(devices::AdjustSdkStandIn& sdk) : sdk_(sdk) {}

    // None until the SDK reports one; set on the main thread.
    static BehaviorSubjectRepeat<std::optional<devices::AdjustAttribution>>& currentAttribution();

    // Init starts the SDK, Event tracks an event, RealPayment a revenue event; `eventName` names the event in
    // the SDK's journal. A failure is logged as an exception.
    void sendMessage(AdjustMessage message, const JSONObject& parameters, const StatisticsParametersPtr& eventArguments,
                     const std::string& eventName = {});

private:
    void start(const JSONObject& parameters);

    devices::AdjustSdkStandIn& sdk_;
};

}  // namespace bw
