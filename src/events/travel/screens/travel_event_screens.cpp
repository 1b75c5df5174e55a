/*
 * Connects the travel event to the main world's tasks and to the sale routes. Install fills the
 * world hooks with lambdas that read the main task controller, and registers how the Paris offer
 * is opened, both on demand and by its own mini route.
 */
#include "events/travel/screens/travel_event_screens.h"

#include <memory>
#include <string>

#include "events/travel/screens/travel_event_paris_sale_info.h"
#include "events/travel/screens/travel_event_sale_routes.h"
#include "events/travel/screens/travel_world_paris_event.h"
#include "events/travel/travel_world_event_manager.h"
#include "screens/economy/sales/sale_manager.h"
#include "screens/sales/sales_route.h"
#include "screens/story/tasks/task_manager.h"
#include "screens/story/tasks/world_task_controller.h"

namespace bw::TravelEventScreens {

namespace {

// Null before a task manager exists. The hooks call this each time instead of keeping the pointer,
// so install may run before the tasks are there.
WorldTaskController* mainWorld() {
    return TaskManager::hasInstance() ? TaskManager::Instance().mainTasks() : nullptr;
}

}  // namespace

IMergeGameEventFactoryPtr parisFactory() {
    return std::make_shared<TravelWorldParisEventFactory>();
}

void install() {
    TravelMainWorld& world = TravelMainWorld::current();
    world.taskController = []() -> ITaskController* { return mainWorld(); };
    world.isTaskDone = [](std::int32_t editorId) {
        const WorldTaskController* main = mainWorld();
        // Without a main world a task counts as not done, and below the number of remaining tasks
        // is 0.
        return main && main->isMapTaskDone(editorId);
    };
    world.remainingMapTasks = [] {
        const WorldTaskController* main = mainWorld();
        return main ? main->getRemainingMapTasks() : 0;
    };
    sale_routes::addEventSale(std::string(TravelEventParisSaleInfo::kSaleId),
                              {
                                  .createPopUp =
                                      [](GameScene* scene, const SalePtr& sale, CallbackVoid done) {
                                          // Goes straight to startRoute, past the once-per-run
                                          // flags: a pop-up asked for directly opens again, while
                                          // the custom route below is held back by them.
                                          TravelEventSaleRoute::startRoute(
                                              scene, sale, std::make_shared<TravelEventParisSaleRoute>(),
                                              std::move(done));
                                      },
                                  .customRoute = MiniRoute(TravelEventParisSaleRoute::miniRoute),
                              });
#if BW_DEV_BUILD
    SaleManager::addDormantEventSale(std::string(TravelEventParisSaleInfo::kSaleId), [] {
        return std::static_pointer_cast<ISaleFactory>(std::make_shared<TravelEventParisSaleInfo>());
    });
#endif
}

}  // namespace bw::TravelEventScreens
