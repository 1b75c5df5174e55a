#pragma once

namespace bw {

namespace engine {
class SceneManager;
}

// Every pop-up scene of the economy's screens: energy, gifts, rewarded video, purchase result, booster packs,
// player level and level-up, the wheel, the five-video ladder, the decor daily bonus and the achievements.
void registerEconomyScreens(engine::SceneManager& scenes);

}  // namespace bw
