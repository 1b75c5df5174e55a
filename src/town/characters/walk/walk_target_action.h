#pragma once

// One definition for the walkers and the script steps.
#include "game/content/tasks/walk_target_action.h"
