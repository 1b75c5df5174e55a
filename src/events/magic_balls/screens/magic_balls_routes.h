#pragma once

#include <cstdint>
#include <memory>

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "shell/routes/route.h"

namespace bw {

class ChooseLevelScene;
class EndMagicBallsPopUp;
class GameScene;

// The league's explanation: on the town, the manager's info signal opens it.
namespace MagicBallsTutorialPopUpRoute {

// On the town: the info signal shows the explanation (its play opens the town's active level) for as long as
// the scene lives. The continuation runs at once in every case.
void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
// The explanation over the town; play hides it and, with isMagicBallsInfo, opens the active level; the
// continuation runs once it has hidden.
void showPopUp(ChooseLevelScene& town, bool isMagicBallsInfo, CallbackVoid callback);

}  // namespace MagicBallsTutorialPopUpRoute

// One showing of the league's end: the player's final row and gift; collect credits the gift once, flies it and
// hides the pop-up. The continuation runs once, on the player's close or after the flight.
class EndMagicBallsRoute : public std::enable_shared_from_this<EndMagicBallsRoute> {
public:
    // Shows the end pop-up only when the event is finished, its gift neither collected nor lost (a known event
    // id, "isShouldToGetAReward") and the player online; its end goes on to the continuation.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    // Opens the end pop-up whatever the event's state.
    static void startRoute(GameScene* scene, CallbackVoid callback);

    EndMagicBallsRoute(GameScene* scene, CallbackVoid callback);
    void onCollect();

    engine::Ref<GameScene> parentScene;
    CallbackVoid callback;
    engine::Ref<EndMagicBallsPopUp> popUp;
    bool isAnimPlayedOnce = false;
    bool isAnimShowed = false;

private:
    void open();
    void onPopUpCreated(EndMagicBallsPopUp* created);
    // The continuation, once.
    void goOn();

    bool continued_ = false;
};

}  // namespace bw
