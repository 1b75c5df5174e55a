/*
 * Runs the life of a travel event: its board, its tasks, its end time and its prizes. Editions
 * supply the tasks, durations and board builder through virtual methods. Progress is held in a
 * status that is not edited in place: starting an event or finishing a task builds a new status
 * and saves it through the events' manager, and updateStatus takes in the one that comes back and
 * passes it to the task controller. Init must run before the board or the task controller is used.
 */
#include "events/travel/screens/travel_world_event_base.h"

#include "core/utils/u_random.h"
#include "events/framework/merge_events_manager.h"
#include "events/travel/travel_world_event_manager.h"
#include "game/board/tables/merge_table_pricing.h"
#include "game/board/tables/merge_tables_manager.h"
#include "platform/engine/log.h"
#include "screens/story/tasks/task_manager.h"

namespace bw {

// Call setContext first, because the context is dereferenced below. The builder is registered
// before the controller is requested, since both go by the same table id and the controller's
// board comes from that builder.
void TravelWorldEventBase::init() {
    MergeTablesManager& boards = MergeTablesManager::Instance();
    tableBuilder_ = createTableBuilder();
    tableBuilder_->init(boards);
    boards.registerTableBuilder(TABLE_ID, tableBuilder_);
    tableController_ = boards.getTableController(TABLE_ID);
    if (tableController_) tableController_->ensureInitialTable();
    eventTaskController_ = std::make_shared<MergeEventTaskController>(*this, tableController_, *this, *context_);
}

// Made anew for each use, so it holds no state between calls; progress lives in the status alone.
TravelEventTaskMaker TravelWorldEventBase::taskMaker() const {
    return TravelEventTaskMaker(
        eventTasks(),
        [](const MergeItemId& id) { return TravelWorldEventManager::Instance().createItemFromPlaceholder(id); },
        URandom::sharedSource());
}

void TravelWorldEventBase::updateStatus(const MergeEventStatusPtr& status) {
    eventStatus_ = status;
    // The status can arrive before init has made the task controller, in which case it is only
    // stored.
    if (eventTaskController_) eventTaskController_->onStatusUpdate(status);
}

// Unknown when the backend time is not valid, there is no status or the event has not started. A
// start at 1,000,000 ms with a duration of 3,600,000 ends at 4,600,000. Once an extension is
// bought, the end counts from the purchase and not from the old end: bought at 5,000,000 with
// 900,000 ms, it ends at 5,900,000.
BackendTime TravelWorldEventBase::getEventEndTime() const {
    if (!BackendTime::isTimeValid() || !eventStatus_) return BackendTime::Unknown();
    if (eventStatus_->buyOutTime.isTimeSet()) {
        const IExtendableEvent* facet = extension();
        const std::int64_t extended = facet ? facet->extendedEventDuration() : 0;
        return BackendTime::createFromBackendTime(eventStatus_->buyOutTime.asBackendTime() + extended);
    }
    if (!eventStatus_->startTime.isTimeSet()) return BackendTime::Unknown();
    return BackendTime::createFromBackendTime(eventStatus_->startTime.asBackendTime() + eventDuration());
}

bool TravelWorldEventBase::canContinuePlaying() const {
    const BackendTime end = getEventEndTime();
    // An unknown end counts as not playable, and the exact end moment is already too late.
    return end.isTimeSet() && BackendTime::BackendNow() < end;
}

std::optional<MergeEventTaskInfo> TravelWorldEventBase::createTask(std::int32_t chainId, std::int32_t sequenceId,
                                                                   const MergeEventStatus& status) const {
    return taskMaker().createTask(chainId, sequenceId, status);
}

void TravelWorldEventBase::startNewEvent() {
    // Lets stopEvent hand out prizes again, as the same object can serve several runs.
    prizeGiven_ = false;
    if (tableController_) {
        tableController_->ensureInitialTable();
        tableController_->resetTable();
        if (const auto& fresh = tableController_->lastTable().value())
            tableController_->setNewTable(*fresh, PendingActionMode::SaveLater);
    }
    const MergeEventStatus fresh = taskMaker().startStatus(eventId(), BackendTime::BackendNow());
    // The flag belongs to the previous run; left set, it could suppress the extension offer in
    // this one.
    if (IExtendableEvent* extension = extendableExtension()) extension->setIsBuyoutShown(false);
    saveStatus(fresh);
    engine::Log::log("Start new event " + eventId());
}

void TravelWorldEventBase::finishTask(const ITask& task) {
    const auto* eventTask = dynamic_cast<const MergeEventTask*>(&task);
    if (!eventTask || !eventStatus_ || !tableController_) return;
    std::int32_t needed = 0;
    // Adds up the amounts over all items: two of one kind and one of another need 3 places on the
    // board. If only 2 are found, the method returns before anything is taken, so a task never
    // uses up part of its items.
    for (const MergeItemQuantity& item : task.mergeItems()) needed += item.amount;
    const std::vector<MergeItemLocation> found = tableController_->findItems(task.mergeItems());
    if (needed <= 0 || static_cast<std::int32_t>(found.size()) < needed) {
        engine::Log::warning("[TravelWorldEvent] The board lacks the items of task " + task.taskId() +
                             "; nothing is finished");
        return;
    }
    tableController_->useMergeItems(found, true);
    // Saved only after the items have been used, with the new status worked out from the current
    // one.
    saveStatus(taskMaker().statusAfterFinish(*eventStatus_, eventTask->info()));
}

void TravelWorldEventBase::stopEvent() {
    // Guards the prizes but not the signal: a second stop adds nothing to the main board, yet
    // still tells the listeners that the event is finished.
    if (!prizeGiven_) {
        prizeGiven_ = true;
        const MergeTableControllerPtr main = MergeTablesManager::Instance().getMainTableController();
        if (main && eventStatus_ && !eventStatus_->prizesWon.empty())
            main->addItemsToTable(eventStatus_->prizesWon, true);
    }
    onEventFinished_.emit();
    engine::Log::log("Stop event " + eventId());
}

std::vector<MergeOfferItem> TravelWorldEventBase::generateFlashSaleItems() {
    const auto* pricing =
        tableController_ ? dynamic_cast<const MergeTablePricing*>(&tableController_->mergeRules().pricing()) : nullptr;
    std::vector<MergeOfferItem> items;
    for (const MergeItemQuantity& quantity : getItemsForFlashSale()) {
        const MergeItemPtr item = quantity.item();
        if (!item) continue;
        MergeOfferItem offer;
        offer.itemQuantity = quantity;
        offer.currency = MergeOfferCurrency::Crystals;
        offer.placement = RefererCategory::GameStoreFlashSaleEvent;
        // Falls back to default pricing when the board is absent or its rules use another pricing
        // type.
        offer.price = (pricing ? *pricing : MergeTablePricing()).getPurchaseCrystalsPrice(*item);
        offer.tableId = TABLE_ID;
        items.push_back(offer);
    }
    return items;
}

// The welcome animation plays only on a first launch, and only if the edition names a task for it
// and a task manager exists. Otherwise the route starts directly.
void TravelWorldEventBase::startEventLaunchAnimation(bool isFirstLaunch, CallbackVoid callback) {
    const std::optional<std::string> welcome = onFirstLaunchCustomTaskId();
    if (!isFirstLaunch || !welcome || !TaskManager::hasInstance()) {
        startEventRoute(MergeRoutePlacement::OnEventStart, std::move(callback));
        return;
    }
    TaskManager::Instance().startCustomTaskAnimation(
        *welcome, [weak = weak_from_this(), callback = std::move(callback)](bool /*played*/) {
            // The animation may outlive the event, so only a weak pointer is held. If the event is
            // gone the route is skipped, but the callback still runs and the launch can go on.
            if (const auto event = weak.lock()) {
                event->startEventRoute(MergeRoutePlacement::OnEventStart, callback);
            } else if (callback) {
                callback();
            }
        });
}

void TravelWorldEventBase::showEventHowToPlay(CallbackVoid onClose) {
    HowToPlayWindow::open(howToPlayType(), std::move(onClose));
}

void TravelWorldEventBase::saveStatus(const MergeEventStatus& status) {
    MergeEventsManager::Instance().saveNewStatus(status, PendingActionMode::SaveLater);
}

}  // namespace bw
