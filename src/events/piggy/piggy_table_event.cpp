/*
 * Answers the main board's questions about the piggy bank from the manager's state and holds the
 * producer item found at construction.
 */
#include "events/piggy/piggy_table_event.h"

#include "events/piggy/piggy_event_manager.h"
#include "game/board/model/merge_items_catalogue.h"

namespace bw {

// The lookup runs once: a catalogue installed later does not give this object a producer.
PiggyTableEvent::PiggyTableEvent() {
    if (!MergeItemsCatalogue::isInstalled()) return;
    if (MergeItemPtr generator = MergeItemsCatalogue::current().getItem(kGeneratorGroup, 0))
        eventGenerators_.push_back(std::move(generator));
}

bool PiggyTableEvent::isEventActive() {
    const PiggyEventManager& piggy = PiggyEventManager::Instance();
    // At 200 crystals this turns false while canFinishEvent still says false until the event
    // itself ends.
    return piggy.isPiggyEventActive() && !piggy.hasMaximumPiggyCoins();
}

bool PiggyTableEvent::canFinishEvent() {
    return !PiggyEventManager::Instance().isPiggyEventActive();
}

bool PiggyTableEvent::isEventItemsExpired() {
    return PiggyEventManager::Instance().isPiggyItemsExpired();
}

}  // namespace bw
