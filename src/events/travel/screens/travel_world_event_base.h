#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/framework/i_merge_event.h"
#include "events/framework/screens/merge_event_task_controller.h"
#include "events/travel/travel_event_task_maker.h"
#include "events/travel/travel_event_tasks.h"
#include "shell/popups/how_to_play_window.h"

namespace bw {

// The common travel event: a board "travel-world" of the edition's producers and one open task per chain of its
// task table. Finishing a task takes its items from the board, adds its prize to the winnings and opens the
// chain's next task; stopping hands the winnings to the main board, once per life of the object.
class TravelWorldEventBase : public IMergeEvent,
                             public IWorldTaskControllerAccessor,
                             public ITaskFinisher,
                             public std::enable_shared_from_this<TravelWorldEventBase> {
public:
    static constexpr const char* EVENT_TYPE = "TravelWorld";
    static constexpr const char* TABLE_ID = "travel-world";

    void setContext(ISubjectContext& context) { context_ = &context; }
    // Registers the edition's board builder under "travel-world" and makes the task controller.
    void init();

    // IMergeEvent
    MergeEventType eventType() const override { return MergeEventType::TravelWorld; }
    Subject<>& onEventFinished() override { return onEventFinished_; }
    InGameEventInfo eventInfo() const override { return {EVENT_TYPE, eventId()}; }
    void updateStatus(const MergeEventStatusPtr& status) override;
    MergeEventStatusPtr getStatus() const override { return eventStatus_; }
    BackendTime getEventEndTime() const override;
    void startNewEvent() override;
    void stopEvent() override;
    MergeTableBuilderPtr getTableBuilder() override { return tableBuilder_; }
    MergeTableControllerPtr getTableController() override { return tableController_; }
    ITaskControllerPtr getTasksController() override { return eventTaskController_; }
    std::vector<MergeOfferItem> generateFlashSaleItems() override;
    bool canContinuePlaying() const override;
    void startEventLaunchAnimation(bool isFirstLaunch, CallbackVoid callback) override;
    void showEventHowToPlay(CallbackVoid onClose) override;

    // IWorldTaskControllerAccessor
    ITaskController* taskController() const override { return eventTaskController_.get(); }
    // ITaskFinisher: only an event task whose items are all on the board is finished.
    void finishTask(const ITask& task) override;

    // Milliseconds.
    virtual std::int64_t eventDuration() const = 0;
    virtual std::optional<std::string> onFirstLaunchCustomTaskId() const = 0;
    virtual const TravelEventTasks& eventTasks() const = 0;
    virtual MergeTableBuilderPtr createTableBuilder() = 0;
    virtual std::vector<MergeItemQuantity> getItemsForFlashSale() const = 0;
    virtual HowToPlayLayout howToPlayType() const = 0;
    // The extension facet as the end time reads it; none when the edition has none.
    virtual const IExtendableEvent* extension() const = 0;

    std::optional<MergeEventTaskInfo> createTask(std::int32_t chainId, std::int32_t sequenceId,
                                                 const MergeEventStatus& status) const;
    bool prizeGiven() const { return prizeGiven_; }

protected:
    // Saves the status through the events' manager, to come back through updateStatus.
    static void saveStatus(const MergeEventStatus& status);

private:
    TravelEventTaskMaker taskMaker() const;

    ISubjectContext* context_ = nullptr;
    Subject<> onEventFinished_;
    MergeTableBuilderPtr tableBuilder_;
    MergeTableControllerPtr tableController_;
    std::shared_ptr<MergeEventTaskController> eventTaskController_;
    bool prizeGiven_ = false;
    MergeEventStatusPtr eventStatus_;
};

}  // namespace bw
