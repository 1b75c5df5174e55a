#pragma once

namespace bw::BattlePassScreens {

// Puts the battle-pass sticker on the town among its buttons.
void install();

}  // namespace bw::BattlePassScreens
