#pragma once

#include <functional>
#include <memory>

#include "core/callbacks/callback_types.h"
#include "platform/async/task.h"
#include "platform/engine/ref.h"

namespace bw {

class GameScene;
class ISceneLoadingWidget;

// What a reset of the player's progress does outside its windows; the game's own steps unless a test
// replaces them.
struct ProgressResetSteps {
    // The game server's reset; true on success (the server time is then invalid).
    std::function<async::Task<bool>()> resetOnServer;
    // The queue's delivery: whether a batch is in flight, and holding and resuming deliveries.
    std::function<bool()> deliveryInFlight;
    std::function<void()> holdDeliveries;
    std::function<void()> resumeDeliveries;
    // Clears the active boosters and the local state of the old record (tutorial, queue, analytics counters).
    std::function<void()> clearLocalState;
    // The common reload road.
    std::function<void()> reloadGame;

    static ProgressResetSteps game();
    // The game's steps, or the ones a test installed.
    static ProgressResetSteps& current();
};

// Asks "Reset Progress?" over the scene; Yes resets the record on the game server and reloads the game, No or
// a close ends the route. Deliveries of the queue are held from the reset request on, so that no batch lands
// after the server's reset; a failed reset resumes them and ends the route silently.
class ResetProgressRoute : public std::enable_shared_from_this<ResetProgressRoute> {
public:
    static constexpr const char* kConfirmationScene = "ResetProgressConfirmationPopUp";

    ResetProgressRoute(GameScene* scene, CallbackVoid callback);

    static void startResetProgressRoute(GameScene* scene, CallbackVoid callback);
    void start();
    void showAreYouSure();
    void showNoInternet();
    void performProgressReset();
    void onEnd();

private:
    async::Task<> performProgressResetAsync();
    ISceneLoadingWidget* loadingOverlay() const;

    engine::Ref<GameScene> scene_;
    CallbackVoid callback_;
};

// The confirmation: Yes, No, or the player's close.
class ResetProgressConfirmationPopUp {
public:
    static void create(GameScene* parent, CallbackVoid onYes, CallbackVoid onNo);
};

}  // namespace bw
