#pragma once

#include "platform/engine/object_templates.h"

namespace bw {

// The task pop-up's row templates of the daily deliveries, the daily timed goal and the next-day countdown.
struct DailyRows {
    static constexpr const char* kDailyTaskTemplate = "DailyTaskOneRow";
    static constexpr const char* kDailyTimerTaskTemplate = "DailyTimerTaskOneRow";
    static constexpr const char* kDailyTaskTimerTemplate = "DailyTaskTimerRow";

    static void registerTemplates(engine::ObjectTemplates& templates);
};

}  // namespace bw
