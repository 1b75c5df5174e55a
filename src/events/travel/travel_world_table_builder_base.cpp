/*
 * Assembles the rules and the table controller for a travel edition's board. The rules reach the
 * event's tasks through a small adapter that holds the event weakly, so the board doesn't keep the
 * event alive. An edition supplies its scene theme and event id through the two pure virtual
 * methods, which are read while the controller's setup is filled.
 */
#include "events/travel/travel_world_table_builder_base.h"

#include "game/board/game/merge_monetization_services.h"
#include "game/board/tables/main_table_consumables_actions.h"
#include "game/board/tables/merge_table_controller.h"
#include "game/board/tables/merge_table_pricing.h"

namespace bw {

namespace {

// The rules' view of the event's task controller.
class EventTaskAccess : public IMergeTaskAccess {
public:
    explicit EventTaskAccess(std::weak_ptr<const IWorldTaskControllerAccessor> event) : event_(std::move(event)) {}

    bool hasTaskController() const override { return controller() != nullptr; }
    // With the event or its controller gone, no item counts as required.
    bool isRequiredForTask(std::string_view serializeId) const override {
        const ITaskController* tasks = controller();
        return tasks && tasks->isRequiredForTask(serializeId);
    }
    const IDemandTaskController* demandTaskController() const override { return controller(); }

private:
    // Locks the event anew for each question, so the answer follows the event's present state. The
    // result is borrowed, and null when the event is gone.
    const ITaskController* controller() const {
        const auto event = event_.lock();
        return event ? event->taskController() : nullptr;
    }

    std::weak_ptr<const IWorldTaskControllerAccessor> event_;
};

}  // namespace

std::shared_ptr<MergeRules> TravelWorldTableBuilderBase::createRules() {
    // The three categories are set before the pricing is moved into the rules, since the local
    // pointer is empty after that.
    auto pricing = std::make_shared<MergeTablePricing>(MergeTablePricing::createFromConfig("eventPricing"));
    pricing->setPaymentCategoryUnlockBubble(RefererCategory::MergeUnlockBubbleEvent);
    pricing->setPaymentCategorySpeedUp(RefererCategory::MergeSpeedUpEvent);
    pricing->setPaymentCategoryUnblockCell(RefererCategory::MergeUnblockCell);
    return std::make_shared<MergeRules>(std::move(pricing), std::make_shared<EventTaskAccess>(taskControllerAccessor_),
                                        MergeMonetizationServices::current().policy());
}

MergeTableControllerPtr TravelWorldTableBuilderBase::createTableController(const std::string& tableId) {
    MergeTableController::Setup setup;
    setup.tableId = tableId;
    // The rules are shared with the base builder's member, so it must be filled before this runs.
    setup.rules = rules_;
    // No clouds: an empty lock group of the board's own.
    setup.cloudsLocks = createCloudLocksController(tableId);
    setup.consumablesActionsFactory = std::make_shared<MainTableConsumablesActionsCreator>();
    setup.sceneTheme = sceneTheme();
    setup.features = MergeTableFeatureSets::inGameEvent;
    // The name is the same for all editions; the id tells them apart.
    setup.eventInfo = InGameEventInfo{"TravelWorld", eventId()};
    return std::make_shared<MergeTableController>(*managerApi_, std::move(setup));
}

}  // namespace bw
