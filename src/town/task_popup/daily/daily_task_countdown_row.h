#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/ref.h"

namespace bw {

class BackwardTimer;
class DailyTaskController;
class TaskPopUp;

// The task pop-up's row once today's deliveries are done: the time left until the next ones.
class DailyTaskCountdownRow : public engine::Component {
public:
    // Counts down to the controller's next day; at zero the day is checked and the pop-up opens again.
    void init(const std::shared_ptr<DailyTaskController>& daily, TaskPopUp& popUp);

    engine::Ref<BackwardTimer> taskTimer;
};

}  // namespace bw
