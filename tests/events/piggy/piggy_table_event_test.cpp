/*
 * Checks what the piggy event tells the board: whether it is active, whether it may finish,
 * whether old items have expired and which producer it brings. The parameterized cases write an
 * event record and ask a PiggyTableEvent about it, while the start test goes through the manager,
 * because a start is what makes items expire. The last two tests need no economy and run without
 * the fixture.
 */
#include <gtest/gtest.h>

#include "board_scene/tutorials/lessons/tutorial_collect_piggy_crystals.h"
#include "events/piggy/piggy_fixture.h"
#include "events/piggy/piggy_table_event.h"

namespace bw {
namespace {

struct TableEventCase {
    std::string name;
    bool switchOn;
    std::optional<std::int32_t> runningBank;
    bool active;
    bool canFinish;
};

class PiggyTableEventTest : public test::PiggyFixture, public ::testing::WithParamInterface<TableEventCase> {
protected:
    // The switch goes to the base constructor because the manager is initialized there, before the
    // test body runs.
    PiggyTableEventTest() : test::PiggyFixture(GetParam().switchOn) {}
};

TEST_P(PiggyTableEventTest, AnswersTheBoardFromTheEvent) {
    if (GetParam().runningBank) storeEvent(startedAgo(1, *GetParam().runningBank));
    PiggyTableEvent event;
    EXPECT_EQ(event.isEventActive(), GetParam().active);
    EXPECT_EQ(event.canFinishEvent(), GetParam().canFinish);
    EXPECT_FALSE(event.isEventItemsExpired()) << "no event started here";
    ASSERT_EQ(event.eventGenerators().size(), 1u);
    EXPECT_EQ(event.eventGenerators()[0]->serializeId(), "piggy-creator:0");
}

// Active and able to finish are not opposites: a full bank of 200 makes both false, and with the
// switch off the event can finish although its record holds 50.
INSTANTIATE_TEST_SUITE_P(Cases, PiggyTableEventTest,
                         ::testing::Values(TableEventCase{"SwitchOffWithARunningRecord", false, 50, false, true},
                                           TableEventCase{"Idle", true, std::nullopt, false, true},
                                           TableEventCase{"Running", true, 50, true, false},
                                           TableEventCase{"RunningWithAFullBank", true, 200, false, false}),
                         [](const auto& info) { return info.param.name; });

class PiggyTableEventStartTest : public test::PiggyFixture {};

TEST_F(PiggyTableEventStartTest, AStartExpiresThePreviousItemsOnce) {
    PiggyTableEvent event;
    manager.startPiggyEvent();
    // The first query reports the expiry and also clears it, so a start gives one true answer.
    EXPECT_TRUE(event.isEventItemsExpired());
    EXPECT_FALSE(event.isEventItemsExpired());
    EXPECT_TRUE(event.isEventActive());
}

TEST(PiggyTableEventCatalogueTest, WithoutTheProducerInTheCatalogueThereIsNone) {
    test::FixtureCatalogue empty;
    test::ScopedCatalogue scoped(empty);
    EXPECT_TRUE(PiggyTableEvent().eventGenerators().empty());
}

// Group and level must both match: piggy:1 fails on its level, crystal:2 on its group.
TEST(PiggyTutorialTest, OnlyThePiggyItemOfLevel2FinishesTheHint) {
    for (const auto& [group, level, finishes] : std::vector<std::tuple<std::string, int, bool>>{
             {"piggy", 0, false}, {"piggy", 1, false}, {"piggy", 2, true}, {"crystal", 2, false}}) {
        MergeItem item;
        item.groupId = group;
        item.level = level;
        EXPECT_EQ(Tutorial_CollectPiggyCrystals::isPiggyItem(item), finishes) << group << ":" << level;
    }
}

}  // namespace
}  // namespace bw
