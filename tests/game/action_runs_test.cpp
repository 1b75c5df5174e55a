/*
 * Compares applyInRuns with calling updatePlayer on each action in turn, and checks that a run
 * puts a new balances part in the record without touching the old one. Small builders make the
 * actions, startingRecord gives each side its own equal player, and the outcomes are compared as
 * the JSON text of the whole record. The two sides need separate players because applying an
 * action changes the player it is given.
 */
#include "record/pending/action_runs.h"
#include "game/content/worlds/approve_task_action.h"
#include "game/content/worlds/player_all_worlds.h"
#include "game/economy/wallet/balances_actions.h"
#include "game/economy/wallet/currency_actions.h"
#include "game/story/decor/buy_new_decor_action.h"
#include "record/player/player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

PendingActionPtr add(const std::string& currency, std::int32_t amount) {
    return std::make_shared<BalancesAddToBalanceAction>(currency, amount);
}
PendingActionPtr subtract(const std::string& currency, std::int32_t amount) {
    return std::make_shared<BalancesSubtractFromBalanceAction>(currency, amount);
}
PendingActionPtr approve(const std::string& world, std::int32_t task, std::int32_t serverId) {
    return std::make_shared<ApproveTaskAction>(world, task, serverId, false);
}
PendingActionPtr decor(const std::string& world, std::int32_t task, std::int32_t serverId) {
    return std::make_shared<BuyNewDecorAction>(DecorId(task, serverId, world));
}
PendingActionPtr coins(std::int32_t amount) {
    return std::make_shared<CurrencyAmountAction<AddCoinsKind>>(amount);
}

// A record that already holds balances (one of them twice) and a world.
Player startingRecord() {
    Player player;
    player.coreData->balances = std::make_shared<RawJsonRecord>(JSONObject::createFromString(
        R"({"list":[{"currency":"a","amount":4},{"currency":"b","amount":1},{"currency":"a","amount":6}]})"));
    // Task 1 of "main" starts out approved with 10, so cases that approve or decorate it again
    // meet an existing entry, while "side" and "far" start absent.
    WorldProgress::approveTask(player, "main", 1, 10);
    return player;
}

std::string recordText(const Player& player) {
    return player.toApiPlayer().toJSON().ToString();
}

TEST(ActionRunsTest, ARunAppliedInOnePassGivesTheRecordOfItsActionsOneByOne) {
    struct Case {
        std::string name;
        std::vector<PendingActionPtr> actions;
    };
    // The second add of 2147483647 to "f" would leave the int32 range, so both paths have to treat
    // the overflow alike. The last case changes kind at nearly every step, which would expose a
    // run that carried an action past one of another kind.
    const std::vector<Case> cases = {
        {"adds to held, new and repeated ids", {add("a", 1), add("c", 2), add("c", 3), add("b", 0), add("", 5)}},
        {"subtractions never below zero, then adds",
         {subtract("a", 20), add("a", 3), subtract("b", 1), subtract("new", 2), add("new", 1)}},
        {"negative amounts still create the entry", {add("d", -4), subtract("e", -1)}},
        {"additions saturate", {add("f", 2147483647), add("f", 2147483647)}},
        {"approvals of one task in turn keep each former id bought",
         {approve("main", 1, 11), approve("main", 1, 12), approve("side", 3, 30), approve("main", 2, 20)}},
        {"decor of held, new and repeated tasks", {decor("main", 1, 99), decor("main", 1, 99), decor("far", 4, 5)}},
        {"kinds interleaved",
         {add("a", 1), approve("main", 1, 13), add("a", 2), decor("main", 1, 13), coins(5), subtract("a", 1),
          approve("main", 1, 14), coins(2)}},
    };
    for (const auto& c : cases) {
        Player oneByOne = startingRecord();
        for (const auto& action : c.actions) action->updatePlayer(oneByOne);
        Player inRuns = startingRecord();
        applyInRuns(inRuns, c.actions);
        EXPECT_EQ(recordText(inRuns), recordText(oneByOne)) << c.name;
    }
}

TEST(ActionRunsTest, ARunPutsANewPartInPlaceAndLeavesTheOneItReadAsItWas) {
    Player player = startingRecord();
    // Holding the old part keeps it alive, so the new part cannot reuse its address and the
    // pointer comparison below means something.
    const RawPart before = player.coreData->balances;
    applyInRuns(player, std::vector<PendingActionPtr>{add("a", 1), add("b", 1)});
    EXPECT_NE(player.coreData->balances, before) << "a new part in place of the old one";
    // The result 7 is 6 + 1: of the two entries for "a" the later one counts. The first would give
    // 5 and their sum 11.
    EXPECT_EQ(readRecordBalances(player).getBalance("a"), 7);
    EXPECT_EQ(before->json().ToString(),
              R"({"list":[{"currency":"a","amount":4},{"currency":"b","amount":1},{"currency":"a","amount":6}]})")
        << "the part a holder may share is left as it was";
}

}  // namespace
}  // namespace bw
