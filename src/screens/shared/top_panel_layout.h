#pragma once

#include "platform/engine/object_templates.h"
#include "screens/shared/top_panel.h"

namespace bw {

// The board's top panel under `parent`, centred at height `y` of the 1080-wide design space: coins, energy,
// experience with the level, crystals, and the shop button.
TopPanel& buildTopPanel(engine::GameObject& parent, float y);
// The flying pieces that land on the panel's counters.
void registerTopPanelTemplates(engine::ObjectTemplates& templates);

}  // namespace bw
