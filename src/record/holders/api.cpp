/*
 * Publishes the current record, first to the subject and then to the signal.
 */
#include "record/holders/api.h"

#include "platform/engine/log.h"
#include "record/holders/local_api.h"

namespace bw {

void Api::setPlayerFromBackend(PlayerPtr record) {
    if (!record) return;
    // Has to precede setValue: a missing current record is what marks this one as the first.
    if (!currentPlayer()) engine::Log::setCrashMetadata("PlayerId", record->fullId.value_or(""));
    record->isMe = true;
    playerUpdate_.setValue(record);
    signalPlayerUpdated_.invoke(record);
}

void Api::notifyPlayerUpdated() {
    const PlayerPtr record = currentPlayer();
    if (!record) return;
    playerUpdate_.setValue(record);
    signalPlayerUpdated_.invoke(record);
    // Only local changes are passed on from here; updatePlayer ignores a missing merge part.
    localApi_.updatePlayer(record->mergeData);
}

}  // namespace bw
