/*
 * Forwards the block and unblock calls to the scene's top panel, with topPanelOf() doing the
 * lookup for both.
 */
#include "shell/scenes/game_scene_extensions.h"

#include "core/prizes/i_scene_prize_destinations.h"
#include "shell/scenes/game_scene.h"

namespace bw::GameSceneExtensions {
namespace {

ITopPanelPrizeDestinations* topPanelOf(GameScene* scene) {
    // A null scene also gives null here, as does one that does not implement the interface.
    auto* destinations = dynamic_cast<IScenePrizeDestinations*>(scene);
    return destinations ? destinations->topPanelPrizeDestinations() : nullptr;
}

}  // namespace

void blockAutoUpdate(GameScene* scene) {
    if (ITopPanelPrizeDestinations* topPanel = topPanelOf(scene)) topPanel->blockAutoUpdate();
}

void unblockAutoUpdate(GameScene* scene) {
    if (ITopPanelPrizeDestinations* topPanel = topPanelOf(scene)) topPanel->unblockAutoUpdate();
}

}  // namespace bw::GameSceneExtensions
