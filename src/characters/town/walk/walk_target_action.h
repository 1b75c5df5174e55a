#pragma once

// One definition for the walkers and the script steps.
#include "content/tasks/walk_target_action.h"
