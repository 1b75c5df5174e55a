#pragma once

#include "core/json/json_object.h"
#include "record/actions/merge_record_saves.h"
#include "record/holders/local_api.h"
#include "record/pending/api_pending_actions.h"

namespace bw {

// A new copy of a daily status from the current merge part (a fresh one without a record or a part): changes
// go on the copy, and only its save puts it in the record.
template <class Status>
Status readDailyStatus(RawPart MergePlayer::*part) {
    const MergePlayerPtr& player = LocalApi::Instance().currentPlayer();
    if (!player || !(player.get()->*part)) return Status();
    return JSONObject::read<Status>((player.get()->*part)->json());
}

// Queues the status's save to be sent at once; false when the queue refused it.
inline bool saveDailyStatus(MergeRecordSave kind, const JSONSupport& status) {
    return ApiPendingActions::Instance().addAction(MergeRecordSaveAction::ofState(kind, status.toJSON()),
                                                   PendingActionMode::SaveImmediately);
}

}  // namespace bw
