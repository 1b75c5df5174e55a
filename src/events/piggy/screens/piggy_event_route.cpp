#include "events/piggy/screens/piggy_event_route.h"

namespace bw {

void PiggyEventRoute::miniRoute(GameScene* /*scene*/, MiniRouteParams& /*args*/, CallbackVoid callback) {
    static_assert(!isFeatureEnabled(), "the piggy bank's screens are not built");
    if (callback) callback();
}

}  // namespace bw
