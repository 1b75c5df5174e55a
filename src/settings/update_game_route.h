#pragma once

#include <memory>

#include "core/callbacks/callback_types.h"
#include "shell/popups/message_pop_up.h"
#include "shell/routes/mini_route_params.h"

namespace bw {

class GameScene;

// The "Update Game" message window; its button opens the store listing.
class UpdateGamePopUp {
public:
    static constexpr const char* kScene = "UpdateGamePopUp";

    static void create(GameScene* parent, CallbackVoid onClose, CallbackVoid onUpdateClick,
                       PopUp::Callback<MessagePopUp> callback = nullptr);
};

// The forced update: the game server refused the log-in for an old version. The window's close or its button
// ends the route, whose continuation (the log-in's retry) runs once.
class UpdateGameRoute : public std::enable_shared_from_this<UpdateGameRoute> {
public:
    // A window that could not open ends the route only after this pause, so the log-in is not retried in a
    // tight loop.
    static constexpr double kCloseAfterSeconds = 2.0;

    explicit UpdateGameRoute(CallbackVoid callback) : callback_(std::move(callback)) {}

    static void startRoute(CallbackVoid callback);
    void start();
    void startUpdate();
    void onEnd();

    // The town's launch step of an optional update; it never shows anything and continues at once.
    static void miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback);
    static bool startUpdateRoute(CallbackVoid callback);
    static bool isFeatureEnabled();
    static bool newLevelAvailable() { return false; }
    // True from process start until the first launch step has run.
    static bool& startInSession();

private:
    CallbackVoid callback_;
    bool opened_ = false;
};

}  // namespace bw
