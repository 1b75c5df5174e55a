#include "events/framework/screens/merge_events_route.h"

namespace bw {

bool MergeEventsRoute::startNewEvent() {
    return false;
}

void MergeEventsRoute::miniRoute(GameScene* /*scene*/, MiniRouteParams& /*args*/, CallbackVoid callback) {
    if (!startNewEvent() && callback) callback();
}

}  // namespace bw
