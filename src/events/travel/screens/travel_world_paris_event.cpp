/*
 * Supplies what is particular to the Paris trip: its name, button, board, route and paid
 * extension. The base event calls these methods and keeps the status, while the extension writes a
 * purchase time into a copy of that status and saves it, which moves the end time the base
 * computes. The event must be owned by a shared pointer, because it passes itself on to its
 * builder, route and listeners.
 */
#include "events/travel/screens/travel_world_paris_event.h"

#include "board_scene/scene/merge_scene_themes.h"
#include "core/translation/translation.h"
#include "events/framework/merge_events_manager.h"
#include "events/travel/screens/travel_event_welcome_pop_up.h"
#include "game/economy/energy/energy_manager.h"
#include "shell/resources/global_icon_storage.h"

namespace bw {

std::string TravelWorldParisEvent::eventDisplayName() const {
    return Translation::_("Trip to Paris");
}

std::optional<std::string> TravelWorldParisEvent::eventButtonTemplate() const {
    GlobalIconStorage* storage = GlobalIconStorage::Instance();
    return storage ? storage->mergeEventButtons.getExtensionTemplateObject(kButtonTemplate) : std::nullopt;
}

// Called from the base's init, which therefore cannot run inside a constructor: shared_from_this
// needs an owner to exist already.
MergeTableBuilderPtr TravelWorldParisEvent::createTableBuilder() {
    return std::make_shared<TravelWorldParisTableBuilder>(
        std::static_pointer_cast<const IWorldTaskControllerAccessor>(shared_from_this()));
}

void TravelWorldParisEvent::startEventRoute(MergeRoutePlacement placement, CallbackVoid callback) {
    std::make_shared<TravelWorldParisRoute>()->start(std::static_pointer_cast<IMergeEvent>(shared_from_this()),
                                                     placement, std::move(callback));
}

// Offered only after play has ended, and at most once per run: a set purchase time rules it out,
// and so does the flag that startNewEvent clears.
bool TravelWorldParisEvent::canExtend() const {
    const MergeEventStatusPtr status = getStatus();
    return status && !status->buyOutTime.isTimeSet() && !isBuyoutShown_ && !canContinuePlaying();
}

void TravelWorldParisEvent::extend() {
    const MergeEventStatusPtr status = getStatus();
    if (!status) return;
    // Works on a copy, because the status is shared with others who hold the pointer.
    MergeEventStatus extended = *status;
    extended.buyOutTime = BackendTime::BackendNow();
    // The same duration is used for the energy and, in getEventEndTime, for the new end, so both
    // count from about the same moment and last equally long.
    EnergyManager::Instance().addUnlimitedEnergy(extendedEventDuration());
    // Saved before the two signals go out, so listeners are told only after the purchase has been
    // passed on for saving.
    saveStatus(extended);
    onEventExtended_.emit();
    MergeEventsManager::Instance().signalOnActiveEventExtend().emit(
        std::static_pointer_cast<IMergeEvent>(shared_from_this()));
}

void TravelWorldParisRoute::openMainPopUp(std::function<void(ITravelWorldPopUp*)> onOpened) {
    // Hands on null as well when the pop-up could not open, so onOpened must accept it.
    TravelEventWelcomePopUp::createPopUp(
        currentEvent(), [onOpened = std::move(onOpened)](TravelEventWelcomePopUp* popUp) { onOpened(popUp); });
}

// Null when the icon storage or its themes are not available; callers have to check.
std::shared_ptr<const MergeSceneTheme> TravelWorldParisTableBuilder::sceneTheme() const {
    const GlobalIconStorage* storage = GlobalIconStorage::Instance();
    const MergeSceneThemes* themes = storage ? storage->getMergeSceneThemes<MergeSceneThemes>() : nullptr;
    return themes ? themes->travelWorldParisTheme : nullptr;
}

MergeTable TravelWorldParisTableBuilder::createTable() {
    MergeTable table(TravelWorldParis::kBoardWidth, TravelWorldParis::kBoardHeight);
    for (std::int32_t y = 0; y < TravelWorldParis::kBoardHeight; ++y) {
        for (std::int32_t x = 0; x < TravelWorldParis::kBoardWidth; ++x) {
            // The layout is indexed row first, while addItem takes the position as x, then y. The
            // entry at row 2, column 5 lands on cell {5, 2}; swapping either order would mirror
            // the board.
            const auto cell = TravelWorldParis::readCell(TravelWorldParis::kBoard[y][x]);
            // An entry that gives no cell leaves that place on the table without an item.
            if (!cell) continue;
            MergeCellContentPtr content = addItem(table, {x, y}, cell->groupId, cell->level);
            // The block is put on the content addItem returned, so a cell whose item could not be
            // added stays unblocked.
            if (content && cell->blocked) content->blockingLayers = BlockingLayerType::BlockedVisible;
        }
    }
    return table;
}

}  // namespace bw
