#pragma once

#if BW_DEV_BUILD

#include <memory>
#include <string>

#include "events/framework/i_merge_event.h"
#include "events/framework/screens/merge_event_task_controller.h"
#include "platform/engine/object_templates.h"

namespace bw {

// Development builds: a two-hour board event of its own board "dev-board-event" with two endless task chains,
// registered when the setting "dev.boardEvents" is "on", so that the board events' screens can be played.
// Its winnings go to the front of the main board's pending content when it stops.
class DevBoardEvent : public IMergeEvent, public ITaskFinisher, public std::enable_shared_from_this<DevBoardEvent> {
public:
    static constexpr const char* kEventId = "dev-board-event";
    static constexpr const char* kButtonTemplate = "DevBoardEventButton";
    static constexpr std::int64_t kLengthMs = 2 * 3'600'000;

    // Registers its board with the boards' registry.
    explicit DevBoardEvent(ISubjectContext& context);

    static bool isRegistered();
    static IMergeGameEventFactoryPtr factory();
    static void registerTemplates(engine::ObjectTemplates& templates);

    const std::string& eventId() const override { return id_; }
    std::string eventDisplayName() const override;
    MergeEventType eventType() const override { return MergeEventType::TravelWorld; }
    Subject<>& onEventFinished() override { return finished_; }
    IExtendableEvent* extendableExtension() override { return nullptr; }
    std::optional<std::string> eventButtonTemplate() const override { return std::string(kButtonTemplate); }
    InGameEventInfo eventInfo() const override { return {id_, "Test event"}; }
    void updateStatus(const MergeEventStatusPtr& status) override;
    MergeEventStatusPtr getStatus() const override { return status_; }
    BackendTime getEventEndTime() const override;
    void startNewEvent() override;
    void stopEvent() override;
    MergeTableBuilderPtr getTableBuilder() override { return builder_; }
    MergeTableControllerPtr getTableController() override { return board_; }
    ITaskControllerPtr getTasksController() override { return tasks_; }
    std::vector<std::string> getEventSales() const override { return {}; }
    // Two of its chains' items for its own board.
    std::vector<MergeOfferItem> generateFlashSaleItems() override;
    bool canContinuePlaying() const override;
    // The scene-open route shows nothing; a click opens the event's board; time-up stops the event.
    void startEventRoute(MergeRoutePlacement placement, CallbackVoid callback) override;
    // No presentation of its own: the callback runs at once.
    void startEventLaunchAnimation(bool isFirstLaunch, CallbackVoid callback) override;
    void showEventHowToPlay(CallbackVoid onClose) override;
    // Takes the task's items from the board; only then the prizes and the chain's next task are saved.
    void finishTask(const ITask& task) override;

private:
    std::string id_ = kEventId;
    MergeTableBuilderPtr builder_;
    MergeTableControllerPtr board_;
    std::shared_ptr<MergeEventTaskController> tasks_;
    MergeEventStatusPtr status_;
    Subject<> finished_;
};

}  // namespace bw

#endif
