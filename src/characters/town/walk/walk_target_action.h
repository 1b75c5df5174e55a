#pragma once

// What a walker does on arrival: the type the task scripts' walk steps carry.
#include "content/tasks/ser_task_action.h"
