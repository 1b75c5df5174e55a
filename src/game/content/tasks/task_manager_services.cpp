/*
 * Keeps the process-wide task services slot behind plain static calls. Callers reach the services
 * through current(), which needs no null check because a quiet implementation answers until one is
 * installed.
 */
#include "game/content/tasks/task_manager_services.h"

#include "core/runtime/current_slot.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

class QuietTaskManagerServices final : public ITaskManagerServices {
public:
    void logStartTask(const ITask&, const std::optional<InGameEventInfo>&) override {}
    void logFinishTask(const ITask&, const std::optional<InGameEventInfo>&) override {}
    void logCantFinishTask(const ITask&, const std::optional<InGameEventInfo>&) override {}
    void showToast(const std::string& text) override { engine::Log::log("[TaskManager] toast: " + text); }
    void playSound(const std::string&) override {}
    // Answers no before returning, so a caller waiting on the script still moves on. The callback
    // must not be empty, because calling an empty std::function throws.
    void startTaskAnimation(const IMapTask&, Done done) override { done(false); }
    void startCustomTaskAnimation(const std::string&, Done done) override { done(false); }
    void openTaskPopUp(const IMapTaskPtr&) override {}
    bool isHolidayDecorPaid(const IMapTask&, std::int32_t) const override { return false; }
};

using ServicesSlot = CurrentSlot<ITaskManagerServices, QuietTaskManagerServices>;

}  // namespace

ITaskManagerServices& TaskManagerServices::current() {
    return ServicesSlot::current();
}

void TaskManagerServices::install(ITaskManagerServices* services) {
    ServicesSlot::install(services);
}

// Asks the slot for its raw pointer, since current() yields a usable object either way and cannot
// tell the two states apart.
bool TaskManagerServices::isInstalled() {
    return ServicesSlot::installed() != nullptr;
}

}  // namespace bw
