/*
 * Provides a test event for development builds: its board, its factory, and a status that moves
 * two task chains along. The constructor sets up the board; startNewEvent resets it and saves a
 * fresh status, finishTask uses up items and saves the next status, and stopEvent hands the won
 * prizes to the main board. A saved status does not show in status_ until updateStatus brings it
 * back.
 */
#include "events/framework/screens/dev_board_event.h"

#if BW_DEV_BUILD

#include <algorithm>

#include "core/translation/translation.h"
#include "events/framework/merge_events_manager.h"
#include "events/framework/screens/merge_event_button.h"
#include "game/board/tables/main_table_builder.h"
#include "game/board/tables/merge_table_controller.h"
#include "game/board/tables/merge_tables_manager.h"
#include "game/content/tasks/task_controller_extensions.h"
#include "platform/engine/settings.h"

namespace bw {

namespace {

constexpr std::int32_t kChains = 2;

// The chain's task at its place: chain 0 asks for tools and gives energy chests, chain 1 asks for paint and gives
// level-up chests, one level higher each time up to level 3 (later places repeat it).
MergeEventTaskInfo chainTask(std::int32_t chain, std::int32_t place) {
    MergeEventTaskInfo task;
    task.taskId = chain;
    task.taskSequenceId = place;
    // Chain 0 at place 5 asks for two of "tool:3", as 1 + 5 % 2 is 2, and gives one
    // "chest-energy:2". The prize levels have their own caps, 2 for energy and 1 for level-up,
    // below the 3 of the asked items.
    const std::int32_t level = std::min(place, 3);
    task.mergeItems = {{(chain == 0 ? "tool:" : "paint:") + std::to_string(level), 1 + place % 2}};
    task.prizeItems = {chain == 0 ? MergeItemQuantity("chest-energy:" + std::to_string(std::min(place, 2)), 1)
                                  : MergeItemQuantity("chest-levelup:" + std::to_string(std::min(place, 1)), 1)};
    return task;
}

// The main board's layout on an open 7 x 9 board with a toolbox producer and a few tools and paints.
class DevBoardEventBoard : public MainTableBuilder {
public:
    std::vector<TableCloudInfo> createClouds() override { return {}; }
    MergeTable createTable() override {
        MergeTable table(kWidth, kHeight);
        table.inventoryCapacity = 2;
        addItem(table, {3, 4}, "toolbox-creator", 3);
        addItem(table, {2, 5}, "tool", 0);
        addItem(table, {4, 5}, "tool", 0);
        addItem(table, {2, 3}, "paint", 0);
        addItem(table, {4, 3}, "paint", 0);
        return table;
    }
    MergeTableControllerPtr createTableController(const std::string& tableId) override {
        MergeTableController::Setup setup;
        setup.tableId = tableId;
        setup.rules = rules_;
        setup.cloudsLocks = createCloudLocksController(tableId);
        setup.features = MergeTableFeatureSets::inGameEvent;
        setup.eventInfo = InGameEventInfo{DevBoardEvent::kEventId, "Test event"};
        return std::make_shared<MergeTableController>(*managerApi_, std::move(setup));
    }
};

class DevBoardEventFactory : public IMergeGameEventFactory {
public:
    const std::string& eventId() const override { return id_; }
    MergeEventType eventType() const override { return MergeEventType::TravelWorld; }
    std::int64_t minInterval() const override { return 0; }
    bool canStart() const override { return true; }
    IMergeEventPtr getEvent(ISubjectContext& context) override { return std::make_shared<DevBoardEvent>(context); }

private:
    // Kept as a member because eventId() returns a reference to it.
    std::string id_ = DevBoardEvent::kEventId;
};

}  // namespace

DevBoardEvent::DevBoardEvent(ISubjectContext& context) : builder_(std::make_shared<DevBoardEventBoard>()) {
    MergeTablesManager& boards = MergeTablesManager::Instance();
    // The order matters: the builder gets its manager before it is registered, and it is
    // registered before the board is asked for under the same id. The task controller comes last,
    // as it takes the board.
    builder_->init(boards);
    boards.registerTableBuilder(id_, builder_);
    board_ = boards.getTableController(id_);
    board_->ensureInitialTable();
    tasks_ = std::make_shared<MergeEventTaskController>(*this, board_, *this, context);
}

bool DevBoardEvent::isRegistered() {
    return engine::Settings::get("dev.boardEvents").value_or("") == "on";
}

IMergeGameEventFactoryPtr DevBoardEvent::factory() {
    return std::make_shared<DevBoardEventFactory>();
}

void DevBoardEvent::registerTemplates(engine::ObjectTemplates& templates) {
    MergeEventButton::registerTemplate(templates, kButtonTemplate, "items/toolbox-creator/3");
}

std::string DevBoardEvent::eventDisplayName() const {
    return Translation::_("Test event");
}

void DevBoardEvent::updateStatus(const MergeEventStatusPtr& status) {
    status_ = status;
    tasks_->onStatusUpdate(status);
}

BackendTime DevBoardEvent::getEventEndTime() const {
    // Without a status, a start time or valid game time the end is unknown, and canContinuePlaying
    // then answers false.
    if (!status_ || !status_->startTime.isTimeSet() || !BackendTime::isTimeValid()) return BackendTime::Unknown();
    return BackendTime::createFromBackendTime(status_->startTime.asBackendTime()) + kLengthMs;
}

bool DevBoardEvent::canContinuePlaying() const {
    const BackendTime end = getEventEndTime();
    return end.isTimeSet() && BackendTime::BackendNow() < end;
}

std::vector<MergeOfferItem> DevBoardEvent::generateFlashSaleItems() {
    std::vector<MergeOfferItem> items;
    // One "tool:2" or "paint:2" covers the whole task at place 2 of its chain, which asks for 1 +
    // 2 % 2 = 1 item.
    for (const char* id : {"tool:2", "paint:2"}) {
        MergeOfferItem item;
        item.itemQuantity = MergeItemQuantity(id, 1);
        item.price = 5;
        item.currency = MergeOfferCurrency::Crystals;
        item.tableId = id_;
        items.push_back(item);
    }
    return items;
}

void DevBoardEvent::startNewEvent() {
    board_->resetTable();
    // prizesWon starts empty, so prizes of an earlier run are not carried over. Both chains begin
    // at place 0, asking for one item of level 0.
    MergeEventStatus fresh;
    fresh.eventId = id_;
    fresh.isActive = true;
    fresh.startTime = BackendTime::BackendNow();
    for (std::int32_t chain = 0; chain < kChains; ++chain) fresh.tasks.push_back(chainTask(chain, 0));
    MergeEventsManager::Instance().saveNewStatus(fresh, PendingActionMode::SaveLater);
}

void DevBoardEvent::stopEvent() {
    // status_ is left as it is, so a second direct call would hand out the same prizes again. Stop
    // the event through the manager, which checks that it is active and then queues the inactive
    // status.
    if (status_ && !status_->prizesWon.empty()) {
        if (const MergeTableControllerPtr main = MergeTablesManager::Instance().getMainTableController()) {
            main->addItemsToTable(status_->prizesWon, true);
        }
    }
    finished_.emit();
}

void DevBoardEvent::startEventRoute(MergeRoutePlacement placement, CallbackVoid callback) {
    switch (placement) {
        case MergeRoutePlacement::OnStickerClick:
        case MergeRoutePlacement::OnTaskPopUpClick:
            if (canContinuePlaying()) TaskControllerExtensions::openMergeLevelScene(tasks_, shared_from_this());
            break;
        case MergeRoutePlacement::OnTimeUp:
            MergeEventsManager::Instance().stopEvent(id_);
            break;
        case MergeRoutePlacement::OnSceneOpen:
        case MergeRoutePlacement::OnEventStart:
            break;
    }
    // The callback runs for each placement, also when play is over and no scene opens, so a caller
    // waiting for it can go on.
    if (callback) callback();
}

void DevBoardEvent::startEventLaunchAnimation(bool /*isFirstLaunch*/, CallbackVoid callback) {
    if (callback) callback();
}

void DevBoardEvent::showEventHowToPlay(CallbackVoid onClose) {
    if (onClose) onClose();
}

void DevBoardEvent::finishTask(const ITask& task) {
    if (!status_) return;
    const auto* eventTask = dynamic_cast<const MergeEventTask*>(&task);
    if (!eventTask) return;
    const std::vector<MergeItemLocation> found = board_->findItems(task.mergeItems());
    std::int32_t needed = 0;
    for (const MergeItemQuantity& item : task.mergeItems()) needed += item.amount;
    // The summed amounts are compared with the number of places found: a task for two of "tool:1"
    // with one on the board ends here, before anything is used up.
    if (static_cast<std::int32_t>(found.size()) < needed) return;
    board_->useMergeItems(found, true);
    MergeEventStatus next = *status_;
    // Prizes gather in the status, not on the event board, until stopEvent hands them over.
    for (const MergeItemQuantity& prize : task.prizeItems()) next.addPrize(prize);
    for (MergeEventTaskInfo& open : next.tasks) {
        // The next task takes the finished one's slot, so the chain keeps its position in the
        // list. Chain 0 moving from place 2 to 3 goes from one "tool:2" to two "tool:3".
        if (open.taskId == eventTask->info().taskId) open = chainTask(open.taskId, open.taskSequenceId + 1);
    }
    MergeEventsManager::Instance().saveNewStatus(next, PendingActionMode::SaveLater);
}

}  // namespace bw

#endif
