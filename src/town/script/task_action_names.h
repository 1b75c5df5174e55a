#pragma once

#include "game/content/tasks/ser_task_action.h"

#include <string>

namespace bw {

// The kind's name ("MoveTo", ...); a kind outside the list gives its number.
std::string taskActionTypeName(TaskActionType type);

}  // namespace bw
