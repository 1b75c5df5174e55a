#include "core/subjects/game_time_delay_scheduler.h"

#include "platform/async/fire_and_forget.h"
#include "platform/async/scheduler.h"

namespace bw {
namespace {

async::Task<> runAfter(int milliseconds, std::function<void()> step) {
    co_await async::delay(milliseconds / 1000.0);
    step();
}

}  // namespace

GameTimeDelayScheduler& GameTimeDelayScheduler::shared() {
    static GameTimeDelayScheduler instance;  // Stateless: posts to the running scheduler.
    return instance;
}

void GameTimeDelayScheduler::callAfter(int milliseconds, std::function<void()> step) {
    async::fireAndForget(runAfter(milliseconds, std::move(step)));
}

}  // namespace bw
