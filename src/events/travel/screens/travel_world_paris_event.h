#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/travel/screens/travel_world_event_base.h"
#include "events/travel/screens/travel_world_route_base.h"
#include "events/travel/travel_world_event_factory_base.h"
#include "events/travel/travel_world_paris_tasks.h"
#include "events/travel/travel_world_table_builder_base.h"

namespace bw {

// The trip to Paris: 72 hours on a 7 x 9 board of Paris producers, three endless task chains, and once the time
// is up one extension of 15 minutes with unlimited energy for 99 crystals.
class TravelWorldParisEvent final : public TravelWorldEventBase, public IExtendableEvent {
public:
    static constexpr const char* ID = TravelWorldParis::ID;
    static constexpr const char* kButtonTemplate = "EventTravelWorldParis";
    static constexpr const char* kWelcomeTask = "special-travel-event-welcome";

    const std::string& eventId() const override { return id_; }
    std::string eventDisplayName() const override;
    std::int64_t eventDuration() const override { return TravelWorldParis::kEventDuration; }
    std::optional<std::string> onFirstLaunchCustomTaskId() const override { return std::string(kWelcomeTask); }
    const TravelEventTasks& eventTasks() const override { return eventTasks_; }
    std::optional<std::string> eventButtonTemplate() const override;
    MergeTableBuilderPtr createTableBuilder() override;
    std::vector<std::string> getEventSales() const override { return {"TravelEventParisSale"}; }
    std::vector<MergeItemQuantity> getItemsForFlashSale() const override {
        return TravelWorldParis::itemsForFlashSale();
    }
    void startEventRoute(MergeRoutePlacement placement, CallbackVoid callback) override;
    HowToPlayLayout howToPlayType() const override { return HowToPlayLayout::TravelWorldParis; }
    IExtendableEvent* extendableExtension() override { return this; }
    const IExtendableEvent* extension() const override { return this; }

    // IExtendableEvent
    ExtensionMode extensionMode() const override { return ExtensionMode::Crystals; }
    // Once per run, after the time is up and before the offer was shown.
    bool canExtend() const override;
    bool isBuyoutShown() const { return isBuyoutShown_; }
    void setIsBuyoutShown(bool shown) override { isBuyoutShown_ = shown; }
    std::int32_t price() const override { return TravelWorldParis::kExtensionPrice; }
    std::int64_t extendedEventDuration() const override { return TravelWorldParis::kExtendedEventDuration; }
    // From now on the event ends 15 minutes later; the player gets as long of unlimited energy.
    void extend() override;
    Subject<>& onEventExtended() override { return onEventExtended_; }

private:
    std::string id_ = ID;
    TravelEventTasks eventTasks_ = TravelWorldParis::getTasks();
    bool isBuyoutShown_ = false;
    Subject<> onEventExtended_;
};

class TravelWorldParisEventFactory final : public TravelWorldEventFactoryBase<TravelWorldParisEvent> {};

// Opens the welcome pop-up as the trip's main pop-up.
class TravelWorldParisRoute final : public TravelWorldRouteBase {
protected:
    void openMainPopUp(std::function<void(ITravelWorldPopUp*)> onOpened) override;
};

// The Paris board, with the Paris look and no clouds.
class TravelWorldParisTableBuilder final : public TravelWorldTableBuilderBase {
public:
    using TravelWorldTableBuilderBase::TravelWorldTableBuilderBase;

    std::shared_ptr<const MergeSceneTheme> sceneTheme() const override;
    std::string eventId() const override { return TravelWorldParis::ID; }
    std::vector<TableCloudInfo> createClouds() override { return {}; }
    MergeTable createTable() override;
};

}  // namespace bw
