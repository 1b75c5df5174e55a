#pragma once

namespace bw {

class GameScene;

namespace GameSceneExtensions {

// Freezes (and lets go of) the counters of the scene's top panel while prizes fly; nothing for a scene without
// prize destinations or without a top panel.
void blockAutoUpdate(GameScene* scene);
void unblockAutoUpdate(GameScene* scene);

}  // namespace GameSceneExtensions
}  // namespace bw
