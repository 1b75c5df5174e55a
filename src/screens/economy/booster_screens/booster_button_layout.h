#pragma once

#include "screens/economy/booster_screens/booster_button.h"

namespace bw {

// A booster button under `parent` at (x, y), with its stock counter: the booster's icon on a plate, its title
// below and the stock on a badge, where the check mark also sits.
BoosterButton& addBoosterButton(engine::GameObject& parent, const char* name, float x, float y, Booster booster);

}  // namespace bw
