/*
 * Checks which decor state each map group shows, worked out from a story's tasks and the player's
 * completed-task records, and what the town view permits in the player's own town compared with a
 * friend's. Apart from the overlay test, the tests take their tasks from the one parsed story in
 * story(). Records first go straight into WorldHolder::getWorldState and then through a
 * controller, after which extra worlds are laid over a main state. The last test puts the same
 * questions to both info classes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "screens/story/tasks/world_task_controller.h"
#include "town/map/world_holder.h"
#include "town/map/world_state_info.h"

namespace bw {
namespace {

// Group "g": tasks 1 -> 2 -> 3 in a chain (draw orders 1, 2, 3) and task 4 alone (order 1); group "h": task 5
// with two decor variants; task 6 has no group.
std::shared_ptr<const SerAllTasks> story() {
    // Parsed on the first call and shared by later ones, which is why it is const. A task's own
    // "d" list sets its place in the chain: 1 has none, 2 names 1 and 3 names 2.
    static const auto read = std::make_shared<const SerAllTasks>(
        JSONObject::read<SerAllTasks>(JSONObject::createFromString(R"({"d": [{"di": 1, "t": [
        {"ti": 1, "gi": "g", "si": [{"st": "a", "se": 10}]},
        {"ti": 2, "gi": "g", "si": [{"st": "b", "se": 10}], "d": [1]},
        {"ti": 3, "gi": "g", "si": [{"st": "c", "se": 10}], "d": [2]},
        {"ti": 4, "gi": "g", "si": [{"st": "d", "se": 10}]},
        {"ti": 5, "gi": "h", "si": [{"st": "x", "se": 11}, {"st": "y", "se": 12}]},
        {"ti": 6, "si": [{"st": "z", "se": 10}]}]}]})")));
    return read;
}

struct StateCase {
    const char* name;
    // Task id and chosen server id of each completed task, in record order.
    std::vector<std::pair<std::int32_t, std::int32_t>> completed;
    WorldState expected;
};

std::vector<CompletedTask> records(const StateCase& row) {
    std::vector<CompletedTask> tasks;
    // Keeps the row's order, because between equal draw orders the later record wins.
    for (const auto& [taskId, serverId] : row.completed) tasks.emplace_back(taskId, serverId);
    return tasks;
}

TEST(WorldStateTest, EachGroupShowsItsCompletedTaskWithTheHighestDrawOrder) {
    // The rows below rely on these orders, so a story that reads differently stops the test here.
    ASSERT_EQ(story()->getTaskById(3)->drawOrder, 3);
    ASSERT_EQ(story()->getTaskById(2)->drawOrder, 2);
    // Record {3, 10} gives "g" the state "c" with order 3, and {2, 10} with order 2 cannot replace
    // it. Tasks 1 and 4 share order 1, so there the last record decides. In the skipped row, 99 is
    // not in the story, 5 has only server ids 11 and 12, 6 has no group and 1 has no id 0.
    const std::vector<StateCase> cases{
        {"orders 3 then 2: the first", {{3, 10}, {2, 10}}, {{"g", "c"}}},
        {"orders 2 then 3: the second", {{2, 10}, {3, 10}}, {{"g", "c"}}},
        {"equal orders: the later", {{1, 10}, {4, 10}}, {{"g", "d"}}},
        {"equal orders the other way: the later", {{4, 10}, {1, 10}}, {{"g", "a"}}},
        {"no completed task: nothing", {}, {}},
        {"the chosen decor variant", {{5, 12}}, {{"h", "y"}}},
        {"unknown task, server id without state, task without group: skipped",
         {{99, 10}, {5, 13}, {6, 10}, {1, 0}},
         {}},
        {"groups apart", {{1, 10}, {5, 11}}, {{"g", "a"}, {"h", "x"}}},
    };
    for (const StateCase& row : cases)
        EXPECT_EQ(WorldHolder::getWorldState(*story(), records(row)), row.expected) << row.name;
}

TEST(WorldStateTest, AControllersStateComesFromItsStoryAndThePlayersRecordOfItsWorld) {
    WorldTaskController controller("main", "main", story());
    PlayerAllWorlds worlds;
    worlds.getOrCreateWorld("main").setCompletedTask(
        {CompletedTask(3, 10), CompletedTask(2, 10), CompletedTask(5, 11)});
    worlds.getOrCreateWorld("holiday").setCompletedTask({CompletedTask(4, 10)});
    controller.onPlayerUpdated(worlds);
    EXPECT_EQ(WorldHolder::getWorldState(controller), (WorldState{{"g", "c"}, {"h", "x"}}));
}

TEST(WorldStateTest, ExtraWorldsOverrideTheMainWorldInOrder) {
    const WorldState main{{"g", "a"}, {"h", "x"}};
    // The second overlay is applied after the first, so "holiday_2" wins for "g"; "k" is new and
    // is added, and "h" is in neither overlay and keeps its main state.
    const WorldState merged = overlayWorldStates(main, {{{"g", "holiday_1"}}, {{"g", "holiday_2"}, {"k", "z"}}});
    EXPECT_EQ(merged, (WorldState{{"g", "holiday_2"}, {"h", "x"}, {"k", "z"}}));
    EXPECT_EQ(overlayWorldStates(main, {}), main);
}

TEST(WorldStateInfoTest, AFriendsTownIsReadOnlyAndWithoutTheFamily) {
    auto controller = std::make_shared<WorldTaskController>("friend", "main", story());
    auto player = std::make_shared<PlayerShort>();
    FriendWorldStateInfo friendInfo(player, controller);
    WorldRenderingParams withStart;
    // The checks below only ask whether a function is set, so its empty result does not matter.
    withStart.mapInitialPosition = [](const WorldRenderer&) { return std::optional<engine::Vector3>(); };
    PlayersWorldStateInfo own(withStart);

    struct Row {
        const char* question;
        bool own;
        bool friendly;
    };
    const Row rows[] = {
        {"clicks", own.areClicksAllowed(), friendInfo.areClicksAllowed()},
        {"pins and lock widgets", own.isWorldUIAllowed(), friendInfo.isWorldUIAllowed()},
        {"current player", own.isCurrentPlayerMode(), friendInfo.isCurrentPlayerMode()},
        {"Hero", own.isHeroAllowed("Hero"), friendInfo.isHeroAllowed("Hero")},
        {"Grandpa", own.isHeroAllowed("Grandpa"), friendInfo.isHeroAllowed("Grandpa")},
        {"Granny", own.isHeroAllowed("Granny"), friendInfo.isHeroAllowed("Granny")},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(row.own) << row.question;
        EXPECT_FALSE(row.friendly) << row.question;
    }
    // A friend's town still admits a character outside the three refused above.
    EXPECT_TRUE(friendInfo.isHeroAllowed("Cat"));
    EXPECT_EQ(friendInfo.getMainTasksController(), controller.get());
    EXPECT_TRUE(friendInfo.getExtraCompletedTasks().empty());
    EXPECT_EQ(friendInfo.getPlayerInfo(), player);
    EXPECT_FALSE(friendInfo.config().mapInitialPosition);
    EXPECT_TRUE(own.config().mapInitialPosition);
    friendInfo.setConfig(withStart);
    EXPECT_TRUE(friendInfo.config().mapInitialPosition);
}

}  // namespace
}  // namespace bw
