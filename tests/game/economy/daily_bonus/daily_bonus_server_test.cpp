/*
 * Queues a jackpot prize on a client and checks what the local game server makes of it. The
 * constructor logs in, installs the maker of board contents and stores a main board; the test then
 * queues one reward action, delivers it and reads the server's player. Crystals and items must
 * arrive as claimed, while the spin count and the time must be the server's own, and the client
 * must take over that count.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/board/tables/purchase_board_items.h"
#include "game/board/tables/stored_board_json.h"
#include "game/economy/daily_bonus/daily_bonus_gift.h"
#include "game/economy/daily_bonus/player_daily_bonus.h"
#include "game/economy/wallet/purchase_board_contents.h"
#include "record/player/player.h"
#include "support/log_capture.h"
#include "support/server/game_holders_scope.h"
#include "support/server/game_server_harness.h"

namespace bw {
namespace {

// A logged-in client of a local game server with a stored main board; the client's board makes the contents of
// a prize's items.
class DailyBonusServerTest : public ::testing::Test {
protected:
    DailyBonusServerTest() : server(std::nullopt, 0, test::developmentServer) {
        // EXPECT and not ASSERT, because ASSERT returns a value from its function and a
        // constructor does not allow that.
        EXPECT_EQ(client.logIn(), ApiAuthenticateResult::Success);
        installPurchaseBoardItems();
        PurchaseBoardContents::current().makeContents = [](const BonusGift& gift) {
            JSONObject byBoard;
            JSONArray contents;
            // One entry is written per unit, not per item kind: an amount of 3 gives three entries
            // with the same id. They go under main whatever table the item names.
            for (const MergeItemBenefit& item : gift.mergeItems) {
                for (int i = 0; i < item.amount; ++i) {
                    JSONObject content;
                    content.set("item", item.mergeItemSerializationId);
                    contents.Add(content);
                }
            }
            byBoard.set("main", contents);
            return byBoard;
        };
        client.queue.pending.addAction(test::boardSave("main", 9), PendingActionMode::SaveLater);
        deliver();
    }
    // The maker is process-wide state and would otherwise remain for later tests.
    ~DailyBonusServerTest() override { PurchaseBoardContents::current() = PurchaseBoardContents(); }

    void deliver() {
        client.queue.pending.flush();
        ASSERT_TRUE(loop.stepUntil([&] { return !client.queue.pending.isRequestInProcess(); }));
        ASSERT_FALSE(client.queue.pending.holder()->hasPendingActions());
    }
    Player& record() { return *client.queue.api.currentPlayer(); }
    ApiPlayer stored() { return *server.storedPlayer(record().fullId.value_or("")); }
    std::vector<std::string> pendingItems(const JSONObject& merge) {
        std::vector<std::string> items;
        const auto boards = merge.getArray("mergeTables");
        // A record without mergeTables yields an empty list, and an entry without an item yields
        // an empty string, so positions stay aligned.
        for (int board = 0; boards && board < boards->Count(); ++board) {
            const JSONArray pending = StoredBoardJson::pendingContent(*boards->getObject(board));
            for (int i = 0; i < pending.Count(); ++i)
                items.push_back(pending.getObject(i)->getString("item").value_or(""));
        }
        return items;
    }

    test::LogCapture log;
    test::FrameLoop loop;
    test::ServerHarness server;
    test::ClientHarness client{loop, server.baseUrl()};
};

TEST_F(DailyBonusServerTest, TheServerReplaysThePrizeOnItsOwnDayWithTheItemsAtTheFront) {
    const DailyBonusGift jackpot = *dailyBonusSectorGift(7, 3);
    PlayerDailyBonus day;
    day.lastDailyBonus = BackendTime::BackendNow();
    // Four spins used makes this claim the fifth, though the server has seen none.
    day.spins = 4;
    const std::int32_t crystalsBefore = stored().coreData->crystals;
    client.queue.pending.addAction(std::make_shared<DailyBonusRewardAction>(
                                       jackpot.gift, day, PurchaseBoardContents::current().make(jackpot.gift)),
                                   PendingActionMode::SaveImmediately);
    deliver();
    const ApiPlayer onServer = stored();
    EXPECT_EQ(onServer.coreData->crystals - crystalsBefore, 75);
    Player storedRecord;
    storedRecord.ongoingEvents = onServer.ongoingEvents;
    EXPECT_EQ(readDailyBonus(storedRecord).spins, 1) << "the day's first spin on the server, not the claimed fifth";
    const auto serverNow =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    EXPECT_NEAR(readDailyBonus(storedRecord).lastDailyBonus.asBackendTime(), serverNow.count(), 60'000)
        << "the server's clock, not the client's";
    // Factor 3 turns the jackpot's one chest of either kind into three, and its 25 crystals into
    // the 75 checked above.
    const std::vector<std::string> front = {"chest-levelup:0", "chest-levelup:0", "chest-levelup:0",
                                            "chest-energy:0",  "chest-energy:0",  "chest-energy:0"};
    const auto onServerItems = pendingItems(onServer.toJSON().getObject("mergeData").value_or(JSONObject()));
    // At least six, as the board may hold other pending items behind the prize; the check also
    // keeps begin() + 6 inside the vector.
    ASSERT_GE(onServerItems.size(), front.size());
    EXPECT_EQ(std::vector<std::string>(onServerItems.begin(), onServerItems.begin() + 6), front);
    EXPECT_EQ(readDailyBonus(record()).spins, 1) << "the client takes the server's day";
}

}  // namespace
}  // namespace bw
