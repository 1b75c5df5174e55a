#pragma once

#include <string>

namespace bw {

// The row templates of a task list, by object template name; each task picks its row from them.
struct TaskListTemplates {
    std::string heroTaskTemplate;
    std::string taskPopUpOneRowTemplate;
    std::string dailyTaskTemplate;
    std::string dailyTimerTaskTemplate;
    std::string dailyTaskTimerTemplate;
    std::string mergeEventPrizesTemplate;
    std::string mergeEventActiveEventTemplate;
};

}  // namespace bw
