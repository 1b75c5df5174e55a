/*
 * Exercises the lookups a TasksOneTask answers from three public lists that the tests fill
 * directly: serverIds pairs a state with an id, actions supplies the decor choices and
 * paidDecorItems adds the priced decors. Results are compared with their order and repeats. The
 * PaidDecorItem tests then cover its validity rule and its JSON form.
 */
#include "tools/editor/tasks_one_task.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class TasksOneTaskTest : public test::EngineFixture {
protected:
    TasksOneTask& task = *engine::GameObject::create("Task 12")->addComponent<TasksOneTask>();

    static SerTaskAction decorChoice(std::int32_t a, std::int32_t b, std::int32_t c) {
        SerTaskAction step;
        step.type = TaskActionType::ChangeStateChoose;
        step.valInt1 = a;
        step.valInt2 = b;
        step.valInt3 = c;
        return step;
    }
};

TEST_F(TasksOneTaskTest, ServerIdsOfAStateListEveryDecorChoiceThenThePaidDecors) {
    // Id 15 is paired with "fountain" here, while its paid decor names "garden". The result lists
    // it under "garden", so paid decors are matched by their own mapState and not through these
    // pairs.
    task.serverIds = {{"garden", 11}, {"garden", 12}, {"pond", 13}, {"fountain", 15}};
    SerTaskAction plain;
    // This step also carries id 11, yet the "garden" result holds 11 just twice, once for each
    // choice step, so a ChangeState step contributes nothing.
    plain.type = TaskActionType::ChangeState;
    plain.valInt1 = 11;
    task.actions = {plain, decorChoice(11, 12, 13), decorChoice(12, 13, 11)};
    task.paidDecorItems = {{15, "garden", 300}, {16, "pond", 200}};

    // 11 and 12 both map to "garden": each choice step gives both, in valInt1..3 order, then the paid decor.
    EXPECT_EQ(task.getServerIdsByState("garden"), (std::vector<std::int32_t>{11, 12, 12, 11, 15}));
    EXPECT_EQ(task.getServerIdsByState("pond"), (std::vector<std::int32_t>{13, 13, 16}));
    EXPECT_TRUE(task.getServerIdsByState("").empty());
    EXPECT_TRUE(task.getServerIdsByState("square").empty());
}

TEST_F(TasksOneTaskTest, StateByServerIdIsTheFirstPairWithIt) {
    task.serverIds = {{"garden", 11}, {"pond", 11}, {"square", 12}};
    EXPECT_EQ(task.getStateByServerId(11), "garden");
    EXPECT_EQ(task.getStateByServerId(12), "square");
    EXPECT_EQ(task.getStateByServerId(13), std::nullopt);
}

TEST_F(TasksOneTaskTest, AnUnknownPaidDecorIsAFreshItemThatLeavesTheTaskAlone) {
    task.paidDecorItems = {{15, "garden", 300}, {15, "pond", 100}};
    EXPECT_EQ(task.getPaidDecorItem(15), PaidDecorItem(15, "garden", 300)) << "the first item with the id";

    // The result is held by value, so the edits below change only this local item and neither the
    // task's list nor a later lookup.
    std::optional<PaidDecorItem> fresh = task.getPaidDecorItem(17);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(*fresh, PaidDecorItem(17, "", 0));
    fresh->mapState = "garden";
    fresh->price = 50;
    EXPECT_EQ(task.getPaidDecorItem(17), PaidDecorItem(17, "", 0)) << "a fresh item on every call";
    EXPECT_EQ(task.paidDecorItems.size(), 2u);

    // Only a positive unknown id yields a fresh item; zero and negative ids give no item.
    EXPECT_EQ(task.getPaidDecorItem(0), std::nullopt);
    EXPECT_EQ(task.getPaidDecorItem(-3), std::nullopt);
}

TEST(PaidDecorItemTest, ValidWithAPositiveIdAndAState) {
    struct Case {
        PaidDecorItem decor;
        bool valid;
    };
    // A price of 0 is still valid, since only the id and the state decide.
    for (const Case& c : {Case{{15, "garden", 0}, true}, Case{{15, "", 300}, false}, Case{{0, "garden", 300}, false},
                          Case{{-1, "garden", 300}, false}}) {
        EXPECT_EQ(c.decor.hasValidState(), c.valid) << c.decor.serverId << " '" << c.decor.mapState << "'";
    }
}

TEST(PaidDecorItemTest, JsonUsesTheStoryKeys) {
    const PaidDecorItem decor(16, "pond", 250);
    const JSONObject json = decor.toJSON();
    EXPECT_EQ(json.getInt("se"), 16);
    EXPECT_EQ(json.getString("st"), "pond");
    EXPECT_EQ(json.getInt("pr"), 250);

    PaidDecorItem read;
    read.fromJSON(JSONObject::createFromString(R"({"se": 17, "pr": 90})"));
    EXPECT_EQ(read, PaidDecorItem(17, "", 90)) << "a missing state reads as empty";
}

}  // namespace
}  // namespace bw
