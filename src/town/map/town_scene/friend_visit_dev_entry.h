#pragma once

#include "platform/async/task.h"
#include "platform/engine/ref.h"
#include "record/player/player_short.h"

#include <optional>
#include <vector>

namespace bw {

class ChooseLevelScene;
class GGButton;

// Development builds: the town's way into another player's town while the friends feature (whose pop-up opens
// visits) is off. It asks the game server for its friends list and visits the first player offered.
class FriendVisitDevEntry {
public:
    static constexpr const char* kEndpoint = "/api/friends/get-friends/";

    // Every player of the answer's lists, social and game friends first; none when the call failed.
    static async::Task<std::optional<std::vector<PlayerShort>>> loadPlayersToVisit();
    // The "Visit" button in the town's right zone: a press visits the first player offered without reopening
    // the friends pop-up on the way home, or says that there is nobody to visit.
    static GGButton* addButton(ChooseLevelScene& scene);
    static async::Task<void> visitFirstPlayer(engine::Ref<ChooseLevelScene> scene);
};

}  // namespace bw
