#pragma once

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace bw {

class GameScene;

// The hand-over from the previous scene to the new one: over GameScene::kCrossFadeSeconds the new scene's
// root panel fades in on top, or, when the previous scene stays on top while it disappears, the previous one
// fades out above the new one; then the previous scene and every pop-up registered on it are destroyed.
// Either scene or panel may go away meanwhile; the fade then ends early.
engine::Routine crossFadeScenes(engine::Ref<GameScene> previousScene, engine::Ref<GameScene> newScene);

}  // namespace bw
