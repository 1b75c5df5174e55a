/*
 * Answers what a map view shows and allows: the own town asks the task manager for its controller
 * at every call, a friend's town keeps shared ownership of the one it was given.
 */
#include "town/map/world_state_info.h"

#include "screens/story/tasks/task_manager.h"

namespace bw {

WorldTaskController* PlayersWorldStateInfo::getMainTasksController() {
    return TaskManager::Instance().mainTasks();
}

FriendWorldStateInfo::FriendWorldStateInfo(std::shared_ptr<const PlayerShort> player,
                                           std::shared_ptr<WorldTaskController> controller)
    : player_(std::move(player)), controller_(std::move(controller)) {}

// The match is exact, case included, so every other id is allowed.
bool FriendWorldStateInfo::isHeroAllowed(const std::string& heroId) const {
    return heroId != "Hero" && heroId != "Grandpa" && heroId != "Granny";
}

}  // namespace bw
