#pragma once

#include "core/callbacks/engine_event.h"
#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject_repeat.h"
#include "record/pending/current_record.h"
#include "record/player/player.h"

namespace bw {

class LocalApi;

class SignalPlayer : public EngineEvent<PlayerPtr> {};

// The holder of the current whole record: publishes every record from the server and every local change, and
// republishes the merge part through its LocalApi. The game's holder is Instance(), built by the start-up's
// factory and dropped at re-login so that the next access builds an empty one.
class Api : public ManagerInstance<Api>, public ICurrentRecord {
public:
    static constexpr double SHORT_TIMEOUT = 8.0;
    static constexpr double BACKGROUND_ACTION_TIMEOUT = 120.0;

    explicit Api(LocalApi& localApi) : localApi_(localApi) {}

    // Created with no value; its current value is currentPlayer.
    BehaviorSubjectRepeat<PlayerPtr>& playerUpdate() { return playerUpdate_; }
    SignalPlayer& signalPlayerUpdated() { return signalPlayerUpdated_; }
    const PlayerPtr& currentPlayer() const override { return playerUpdate_.value(); }
    static bool isOnline() { return true; }

    // The first record published sets the crash report's "PlayerId"; a null record does nothing.
    void setPlayerFromBackend(PlayerPtr record);
    // Republishes the current record after a local change, also to the merge-part holder.
    void notifyPlayerUpdated() override;
    // Drops the game's holder: the next Instance() has no record, no subscribers and no listeners, and the
    // next record published sets "PlayerId" again.
    static void relogin() { dropInstance(); }

private:
    LocalApi& localApi_;
    BehaviorSubjectRepeat<PlayerPtr> playerUpdate_;
    SignalPlayer signalPlayerUpdated_;
};

}  // namespace bw
