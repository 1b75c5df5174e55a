#pragma once

#include <functional>

#include "core/callbacks/callback_types.h"
#include "core/json/json_array.h"

namespace bw {

// The league's side of the game server.
class ApiMagicBallsEvent {
public:
    static ApiMagicBallsEvent& Instance();

    // The league's rows (MagicBallsPlayer records) to onResult, or onError. The game server has no league
    // request, so the answer is the error, at once.
    void getMyLeague(const std::function<void(const JSONArray&)>& onResult, const CallbackVoid& onError);
};

}  // namespace bw
