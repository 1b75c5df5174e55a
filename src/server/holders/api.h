#pragma once

#include "core/callbacks/engine_event.h"
#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject_repeat.h"
#include "server/player/player.h"

#include <memory>

namespace bw {

class LocalApi;

class SignalPlayer : public EngineEvent<PlayerPtr> {};

// The holder of the current whole record: publishes every record from the server and every local change, and
// republishes the merge part through its LocalApi. The game's holder is Instance(); it lives for the process,
// and a re-login starts its record, subscribers and listeners afresh.
class Api : public ManagerInstance<Api> {
public:
    static constexpr double SHORT_TIMEOUT = 8.0;
    static constexpr double BACKGROUND_ACTION_TIMEOUT = 120.0;

    explicit Api(LocalApi& localApi) : localApi_(localApi) {}

    // Created with no value; its current value is currentPlayer.
    BehaviorSubjectRepeat<PlayerPtr>& playerUpdate() { return session_->playerUpdate; }
    SignalPlayer& signalPlayerUpdated() { return session_->signalPlayerUpdated; }
    const PlayerPtr& currentPlayer() const { return session_->playerUpdate.value(); }
    static bool isOnline() { return true; }

    // The first record published sets the crash report's "PlayerId"; a null record does nothing.
    void setPlayerFromBackend(PlayerPtr record);
    // Republishes the current record after a local change, also to the merge-part holder.
    void notifyPlayerUpdated();
    // Afterwards the game's holder has no record, no subscribers and no listeners, and the next record
    // published sets "PlayerId" again.
    static void relogin() {
        if (Api* current = currentInstance()) current->session_ = std::make_unique<Session>();
    }

private:
    struct Session {
        BehaviorSubjectRepeat<PlayerPtr> playerUpdate;
        SignalPlayer signalPlayerUpdated;
    };

    LocalApi& localApi_;
    std::unique_ptr<Session> session_ = std::make_unique<Session>();
};

}  // namespace bw
