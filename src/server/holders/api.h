#pragma once

#include "core/callbacks/engine_event.h"
#include "core/subjects/behavior_subject_repeat.h"
#include "server/player/player.h"

#include <memory>

namespace bw {

class LocalApi;

class SignalPlayer : public EngineEvent<PlayerPtr> {};

// The holder of the current whole record: publishes every record from the server and every local change.
class Api {
public:
    static constexpr double SHORT_TIMEOUT = 8.0;
    static constexpr double BACKGROUND_ACTION_TIMEOUT = 120.0;

    explicit Api(LocalApi& localApi);

    // Created with no value; its current value is currentPlayer.
    BehaviorSubjectRepeat<PlayerPtr>& playerUpdate() { return *playerUpdate_; }
    SignalPlayer& signalPlayerUpdated() { return *signalPlayerUpdated_; }
    const PlayerPtr& currentPlayer() const { return playerUpdate_->value(); }
    static bool isOnline() { return true; }

    // The first record published sets the crash report's "PlayerId"; a null record does nothing.
    void setPlayerFromBackend(PlayerPtr record);
    // Republishes the current record after a local change, also to the merge-part holder.
    void notifyPlayerUpdated();
    // Back to a new holder: no record, no subscribers, no listeners; the next record sets "PlayerId" again.
    void relogin();

private:
    LocalApi& localApi_;
    std::unique_ptr<BehaviorSubjectRepeat<PlayerPtr>> playerUpdate_;
    std::unique_ptr<SignalPlayer> signalPlayerUpdated_;
};

}  // namespace bw
