/*
 * Chooses the friends tutorial's task by asking the feature switch on each call.
 */
#include "game/content/tasks/game_story.h"

#include "config/game_features.h"

namespace bw {

std::int32_t GameStory::TaskId_FriendsTutorial() {
    return GameFeatures::friendFeature() ? 44 : -100;
}

}  // namespace bw
