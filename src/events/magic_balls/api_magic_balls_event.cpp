#include "events/magic_balls/api_magic_balls_event.h"

namespace bw {

ApiMagicBallsEvent& ApiMagicBallsEvent::Instance() {
    static ApiMagicBallsEvent api;  // Instance storage: it holds no state.
    return api;
}

void ApiMagicBallsEvent::getMyLeague(const std::function<void(const JSONArray&)>& /*onResult*/,
                                     const CallbackVoid& onError) {
    if (onError) onError();
}

}  // namespace bw
