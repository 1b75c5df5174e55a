/*
 * Connects the characters' remarks to the built-in phrase lists and to the dialogues of the
 * current town. The town is looked up at each call, so a replaced town is picked up without a new
 * installation. Dialogue listeners are the exception: each subscription remembers the town it was
 * made on, and removal goes back to that one.
 */
#include "town/characters/map_view/town_remarks.h"

#include "game/story/dialogues/short_phrases_holder.h"
#include "platform/engine/game_object.h"
#include "screens/story/dialogues/floating_dialog_viewer.h"
#include "town/characters/map_view/character_dialog_seams.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/town_scene/town_dialogues.h"

#include <utility>

namespace bw {
namespace {

// An empty list is treated like an unknown batch, so callers have a single null test.
const ShortPhraseList* remarkList(const std::string& batchId) {
    const ShortPhraseList* list = ShortPhrasesHolder::Instance().getDialogs(batchId);
    return list && !list->list.empty() ? list : nullptr;
}

FloatingDialogViewer* townBubble() {
    TownDialogues* town = TownDialogues::current();
    return town ? town->floatingViewer() : nullptr;
}

}  // namespace

std::optional<CharacterRemark> TownRemarks::findRemark(const std::string& batchId) {
    // Where no town shows bubbles no batch is known, so the characters go on without their remarks.
    if (!townBubble() || !remarkList(batchId)) return std::nullopt;
    return CharacterRemark{batchId};
}

void TownRemarks::showRemark(const CharacterRemark& remark, IsoTransform& follow, std::function<void(bool)> callback) {
    FloatingDialogViewer* viewer = townBubble();
    // The seams are found through the followed transform, since both are components of the
    // character's object.
    CharacterDialogSeams* seams = follow.getComponent<CharacterDialogSeams>();
    const ShortPhraseList* list = remarkList(remark.batchId);
    std::optional<SerDialog> dialog = list ? list->getDialog() : std::nullopt;
    if (!viewer || !seams || !dialog) {
        // A remark that can't start still reports false, so a caller waiting for the end isn't
        // left hanging.
        if (callback) callback(false);
        return;
    }
    viewer->startDialog(*dialog, seams->bubbleTarget(), std::move(callback));
}

void TownRemarks::stopRemarks(float seconds) {
    if (FloatingDialogViewer* viewer = townBubble()) viewer->stopDialogs(seconds);
}

bool TownRemarks::hasDialogViewer() {
    TownDialogues* town = TownDialogues::current();
    return town && town->mainViewer();
}

ICharacterRemarks::ListenerId TownRemarks::onDialogStarted(Listener listener) {
    return subscribe(true, std::move(listener));
}

ICharacterRemarks::ListenerId TownRemarks::onDialogFinished(Listener listener) {
    return subscribe(false, std::move(listener));
}

ICharacterRemarks::ListenerId TownRemarks::subscribe(bool started, Listener listener) {
    // The id is taken before the town is checked, so it is unique even when nothing is subscribed.
    // With no town the first call returns 1 and stores no entry; removing 1 later finds nothing
    // and returns.
    const ListenerId id = nextId_++;
    TownDialogues* town = TownDialogues::current();
    if (!town) return id;
    SignalVoid& signal = started ? town->signalDialogStarted() : town->signalDialogFinished();
    subscriptions_[id] = Subscription{town, started, signal.addListener(std::move(listener))};
    return id;
}

void TownRemarks::removeDialogListener(ListenerId id) {
    const auto found = subscriptions_.find(id);
    if (found == subscriptions_.end()) return;
    // The signal id is valid only on the signal that issued it, hence the stored town and not the
    // current one. If that town is gone, only the entry is erased.
    if (TownDialogues* town = found->second.town.get()) {
        SignalVoid& signal = found->second.started ? town->signalDialogStarted() : town->signalDialogFinished();
        signal.removeListener(found->second.signalId);
    }
    subscriptions_.erase(found);
}

}  // namespace bw
