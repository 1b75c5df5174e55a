#pragma once

#include "platform/engine/object_templates.h"

namespace bw {

// The board events' rows and buttons.
void registerMergeEventsScreens(engine::ObjectTemplates& templates);

}  // namespace bw
