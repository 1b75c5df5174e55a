/*
 * Runs the decoration browser from opening to its continuation. A route opens the pop-up with a
 * snapshot of the active holiday, and then either the close or a picked decoration leads to
 * callCallback. The callbacks hold the route by shared pointer, which is what keeps it alive
 * between these steps.
 */
#include "events/holiday/screens/view_holiday_decor_route.h"

#include <utility>

#include "events/holiday/holiday_event_manager.h"
#include "events/holiday/screens/holiday_decor_pop_up.h"
#include "events/holiday/screens/holiday_event_sticker.h"
#include "game/content/tasks/task_manager_services.h"
#include "game/content/tasks/world_story_data.h"
#include "platform/engine/log.h"
#include "screens/story/tasks/task_manager.h"
#include "shell/scenes/game_scene.h"

namespace bw {

namespace {

// Returned by reference because onDecorPicked assigns through it and getViewedDecorServerId reads
// the same variable.
std::int32_t& viewedDecorServerId() {
    // The last holiday decoration viewed, kept for the process.
    static std::int32_t serverId = 0;
    return serverId;
}

}  // namespace

ViewHolidayDecorRoute::ViewHolidayDecorRoute(GameScene* scene, CallbackVoid callback)
    : scene_(scene), lastCallback_(std::move(callback)) {}

void ViewHolidayDecorRoute::startRoute(GameScene* scene, CallbackVoid callback) {
    // The route must be owned by a shared_ptr, as openPopUp calls shared_from_this. This temporary
    // pointer ends with the statement; the copies in the callbacks take over.
    std::make_shared<ViewHolidayDecorRoute>(scene, std::move(callback))->openPopUp();
}

void ViewHolidayDecorRoute::registerSticker(HolidayEventSticker& sticker) {
    // The scene is looked up at the tap, not at registration, and the null continuation is fine
    // because callCallback checks it.
    sticker.onClick = [] { startRoute(GameScene::activeScene(), nullptr); };
}

std::int32_t ViewHolidayDecorRoute::getViewedDecorServerId() {
    return viewedDecorServerId();
}

void ViewHolidayDecorRoute::openPopUp() {
    const HolidayEventManager& manager = HolidayEventManager::Instance();
    HolidayDecorPopUp::Params params{
        .holidayType = manager.getActiveHolidayType(),
        .holidayEnd = manager.getActiveHolidayEndTimestamp(),
        .decorProgressValue = HolidayEventManager::getActiveHolidayDecorPercent(),
        .gifts = manager.getActiveHolidayGifts(),
        .paidDecorItems = manager.getSortedFromBoughtToNotBoughtActiveHolidayPaidDecor(),
    };
    const auto self = shared_from_this();
    HolidayDecorPopUp::createPopUp(
        scene_, std::move(params), [self] { self->callCallback(); },
        [self](const TaskPaidDecorItem& item) { self->onDecorPicked(item); });
}

void ViewHolidayDecorRoute::onDecorPicked(const TaskPaidDecorItem& item) {
    // Noted before the task lookup, so the decoration counts as viewed even if its task is not
    // found.
    viewedDecorServerId() = item.serverId;
    const SerTaskPtr task = WorldStoryData::holidayTasks()->getTaskById(item.taskId);
    if (!task) {
        engine::Log::error("Task done=False");
        // The continuation still has to run, or whoever started the route would wait for it
        // forever.
        callCallback();
        return;
    }
    // The lambda owns both the route and the task, so both last until the animation reports back.
    // The finish is logged for either outcome; done changes just the log text.
    TaskManager::Instance().startTaskAnimation(*task, [self = shared_from_this(), task](bool done) {
        TaskManagerServices::current().logFinishTask(*task, std::nullopt);
        engine::Log::log(done ? "Task done=True" : "Task done=False");
        self->callCallback();
    });
}

void ViewHolidayDecorRoute::callCallback() {
    // The member is emptied before the call, so a second call, even one made from inside the
    // callback, finds nothing to run.
    if (CallbackVoid callback = std::exchange(lastCallback_, nullptr)) callback();
}

}  // namespace bw
