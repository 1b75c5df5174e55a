#pragma once

namespace bw {

namespace engine {
class SceneManager;
}

// The economy's pop-up scenes: purchase result, booster packs, player level and level-up.
void registerEconomyScreens(engine::SceneManager& scenes);
// Fills the purchase routes' result and booster screens.
void installPurchaseScreens();

}  // namespace bw
