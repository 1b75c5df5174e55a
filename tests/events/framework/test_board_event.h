#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "events/framework/i_merge_event.h"
#include "events/framework/merge_events_manager.h"
#include "record/player/player.h"

namespace bw::test {

// A board event of the tests: a status of its own id with one task, a length, and a journal of what the
// framework asked of it.
class TestBoardEvent : public IMergeEvent {
public:
    // The journal is held by reference, so it has to outlive the event.
    TestBoardEvent(std::string id, MergeEventType type, std::int64_t lengthMs, std::vector<std::string>& journal)
        : lengthMs(lengthMs), id_(std::move(id)), type_(type), journal_(journal) {}

    const std::string& eventId() const override { return id_; }
    std::string eventDisplayName() const override { return "Test " + id_; }
    MergeEventType eventType() const override { return type_; }
    Subject<>& onEventFinished() override { return finished_; }
    IExtendableEvent* extendableExtension() override { return extension; }
    std::optional<std::string> eventButtonTemplate() const override { return buttonTemplate; }
    InGameEventInfo eventInfo() const override { return {id_, "Test"}; }
    void updateStatus(const MergeEventStatusPtr& status) override { status_ = status; }
    MergeEventStatusPtr getStatus() const override { return status_; }
    BackendTime getEventEndTime() const override {
        // Without a status, or with one that has no start time, there is nothing to add the length
        // to and the end is unknown. Otherwise it is worked out on each call: a length of
        // 3'600'000 gives one hour after the start, and -3'600'000 one hour before it.
        if (!status_ || !status_->startTime.isTimeSet()) return BackendTime::Unknown();
        return BackendTime::createFromBackendTime(status_->startTime.asBackendTime() + lengthMs);
    }
    void startNewEvent() override {
        journal_.push_back("start " + id_);
        MergeEventStatus fresh;
        fresh.eventId = id_;
        fresh.isActive = true;
        fresh.startTime = BackendTime::BackendNow();
        MergeEventTaskInfo task;
        task.taskId = 1;
        task.mergeItems = {{"toolbox:0", 1}};
        task.prizeItems = {{"coins:0", 1}};
        fresh.tasks = {task};
        // Needs an installed manager. status_ is not touched here, so until updateStatus() is
        // called the end time still follows the previous status.
        MergeEventsManager::Instance().saveNewStatus(fresh, PendingActionMode::SaveLater);
    }
    // Leaves the status as it is, including its active flag, and only tells the listeners that the
    // event has finished.
    void stopEvent() override {
        journal_.push_back("stop " + id_);
        finished_.emit();
    }
    // This event has no board or tasks controller of its own, so code that uses it must cope with
    // null from these getters.
    MergeTableBuilderPtr getTableBuilder() override { return nullptr; }
    MergeTableControllerPtr getTableController() override { return nullptr; }
    ITaskControllerPtr getTasksController() override { return nullptr; }
    std::vector<std::string> getEventSales() const override { return {}; }
    std::vector<MergeOfferItem> generateFlashSaleItems() override { return {}; }
    bool canContinuePlaying() const override { return BackendTime::BackendNow() < getEventEndTime(); }
    void startEventRoute(MergeRoutePlacement placement, CallbackVoid callback) override {
        // The placement is written as its number, for example "route a 0". The completion is
        // stored and not called, so the route stays open until the test calls routeDone, and a
        // later request replaces it.
        journal_.push_back("route " + id_ + " " + std::to_string(static_cast<int>(placement)));
        routeDone = std::move(callback);
    }
    void startEventLaunchAnimation(bool isFirstLaunch, CallbackVoid callback) override {
        journal_.push_back(std::string("presentation ") + id_ + (isFirstLaunch ? " first" : " again"));
        presentationDone = std::move(callback);
    }
    void showEventHowToPlay(CallbackVoid onClose) override {
        // Nothing is shown, so closing is reported at once, provided a callback was given.
        if (onClose) onClose();
    }

    std::int64_t lengthMs;
    // Not owned; null means that the event cannot be extended.
    IExtendableEvent* extension = nullptr;
    std::optional<std::string> buttonTemplate;
    // The completions the framework gave, for the test to call.
    CallbackVoid routeDone;
    CallbackVoid presentationDone;

private:
    std::string id_;
    MergeEventType type_;
    std::vector<std::string>& journal_;
    MergeEventStatusPtr status_;
    Subject<> finished_;
};

// Makes one TestBoardEvent, kept for the test to reach.
class TestBoardEventFactory : public IMergeGameEventFactory {
public:
    TestBoardEventFactory(std::string id, std::vector<std::string>& journal, std::int64_t minIntervalMs = 0,
                          MergeEventType type = MergeEventType::TravelWorld)
        : id_(std::move(id)), type_(type), minInterval_(minIntervalMs), journal_(journal) {}

    const std::string& eventId() const override { return id_; }
    MergeEventType eventType() const override { return type_; }
    std::int64_t minInterval() const override { return minInterval_; }
    bool canStart() const override { return startable; }
    IMergeEventPtr getEvent(ISubjectContext& /*context*/) override {
        // Each call makes a new event and replaces the remembered one. The factory's length is
        // read at this moment, so changing it later affects only events made afterwards.
        made = std::make_shared<TestBoardEvent>(id_, type_, lengthMs, journal_);
        return made;
    }

    bool startable = true;
    std::int64_t lengthMs = 3'600'000;
    std::shared_ptr<TestBoardEvent> made;

private:
    std::string id_;
    MergeEventType type_;
    std::int64_t minInterval_;
    std::vector<std::string>& journal_;
};

}  // namespace bw::test
