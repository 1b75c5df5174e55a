/*
 * Sends hand-made parcels to a running server and checks which ones it refuses, then reads the
 * stored player to see what was really applied. Parcels are built as raw JSON, so they can hold
 * values that a well-behaved client would not send. The tests compare the reply with the stored
 * balance, because a successful reply alone does not prove that a parcel changed anything.
 */
#include "support/log_capture.h"
#include "support/server/game_server_harness.h"

#include "game/economy/wallet/currency_actions.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// Inserts amountJson into the text unquoted, so the caller picks its JSON type: 5 gives
// "data":{"coins":5}, while "12" with its quotes gives a string. The default id is evaluated at
// each call, so parcels get different ids unless the caller passes one.
JSONObject parcelOf(std::string_view actionType, std::string_view key, const std::string& amountJson,
                    std::optional<std::string> id = crypto::Guid::newGuid().toString()) {
    JSONObject parcel = JSONObject::createFromString(fmt::format(
        R"({{"actionType":"{}","apiVersion":"1.0","time":1,"data":{{"{}":{}}}}})", actionType, key, amountJson));
    // With nullopt the id key is left out altogether, which is a different case from an id that is
    // present but invalid.
    if (id) parcel.set("id", *id);
    return parcel;
}

struct Player {
    std::string token;
    std::string id;
};

class ParcelRulesTest : public ::testing::Test {
protected:
    // The raw log-in yields just a token, so an update without parcels follows to learn the
    // player's id from its envelope. The local client is tied to the given harness, which need not
    // be the fixture's own server.
    Player logIn(const test::ServerHarness& harness, std::string_view device) {
        const test::RawClient raw(harness);
        Player player;
        player.token = raw.logIn(device);
        const auto reply = raw.update(player.token, {});
        player.id = reply.envelope->getObject("data")->getObject("player")->getString("id").value_or("");
        return player;
    }
    std::int32_t coins(test::ServerHarness& harness, const Player& player) {
        return harness.storedPlayer(player.id)->coreData->coins;
    }

    // Members are built in this order and destroyed in reverse, so the log capture covers the
    // server's whole life and raw never outlives the server it refers to.
    test::LogCapture log;
    test::ServerHarness server;
    test::RawClient raw{server};
};

TEST_F(ParcelRulesTest, CheatActionsAreRefusedUnlessTheServerIsInDevelopmentMode) {
    const Player player = logIn(server, "cheater");
    for (const auto& cheat : {parcelOf(CheatAddCoinsKind::kActionId, "coins", "500"),
                              parcelOf(CheatAddCrystalsKind::kActionId, "crystals", "500")}) {
        // A permitted grant of 3 coins goes ahead of the cheat, so the balance of 0 checked below
        // shows that the whole batch was dropped and not just the cheat.
        const auto reply = raw.update(player.token, {parcelOf(AddCoinsKind::kActionId, "coins", "3"), cheat});
        EXPECT_FALSE(reply.success());
        EXPECT_EQ(reply.errorMessage(), "a cheat action outside development mode");
    }
    EXPECT_EQ(coins(server, player), 0) << "nothing of a refused batch is applied";
    EXPECT_EQ(server.storedPlayer(player.id)->coreData->crystals, 0);

    test::ServerHarness development(std::nullopt, 0, test::developmentServer);
    const test::RawClient developer(development);
    const Player tester = logIn(development, "tester");
    EXPECT_TRUE(developer.update(tester.token, {parcelOf(CheatAddCoinsKind::kActionId, "coins", "500")}).success());
    EXPECT_EQ(coins(development, tester), 500);
}

TEST_F(ParcelRulesTest, AmountsMustBeWholeNonNegative32BitNumbers) {
    const Player player = logIn(server, "amounts");
    // Starting from 10 makes a wrongly accepted amount visible: adding -5 would leave 5, and using
    // -7 would leave 17.
    ASSERT_TRUE(raw.update(player.token, {parcelOf(AddCoinsKind::kActionId, "coins", "10")}).success());
    struct Case {
        std::string_view actionType;
        std::string_view key;
        std::string amount;
    };
    // 2147483648 is one more than a signed 32-bit number holds. The last case has a good amount
    // under a key the action does not read, and it must be refused with the same message as a
    // malformed one.
    const std::vector<Case> refused = {
        {AddCoinsKind::kActionId, "coins", "-5"},        {UseCoinsKind::kActionId, "coins", "-7"},
        {AddCoinsKind::kActionId, "coins", "12.9"},      {AddCoinsKind::kActionId, "coins", "2147483648"},
        {AddCoinsKind::kActionId, "coins", "1e30"},      {AddCoinsKind::kActionId, "coins", R"("12")"},
        {AddCoinsKind::kActionId, "coins", "null"},      {AddCrystalsKind::kActionId, "crystals", "-1"},
        {UseCrystalsKind::kActionId, "crystals", "0.5"}, {"economics.balances.add", "amount", "-3"},
        {AddCoinsKind::kActionId, "other", "5"},
    };
    for (const auto& c : refused) {
        const auto reply = raw.update(player.token, {parcelOf(c.actionType, c.key, c.amount)});
        EXPECT_FALSE(reply.success()) << c.actionType << " " << c.amount;
        EXPECT_EQ(reply.errorMessage(), "an amount that is not a whole number from 0 to 2147483647") << c.amount;
    }
    EXPECT_EQ(coins(server, player), 10);
    EXPECT_EQ(server.storedPlayer(player.id)->coreData->crystals, 0);

    // Zero is a valid amount, so both uses succeed: 10 - 0 - 4 = 6.
    for (const auto& amount : {"0", "4"})
        EXPECT_TRUE(raw.update(player.token, {parcelOf(UseCoinsKind::kActionId, "coins", amount)}).success()) << amount;
    EXPECT_EQ(coins(server, player), 6);
    const Player rich = logIn(server, "rich");
    EXPECT_TRUE(raw.update(rich.token, {parcelOf(AddCoinsKind::kActionId, "coins", "2147483647")}).success())
        << "the largest whole amount is well formed";
    EXPECT_EQ(coins(server, rich), 0) << "but more than one grant of the game gives";
}

TEST_F(ParcelRulesTest, ParcelWithoutAValidIdIsRefused) {
    const Player player = logIn(server, "ids");
    for (const auto& id : std::vector<std::optional<std::string>>{std::nullopt, "", "not-a-guid",
                                                                  "00000000-0000-0000-0000-000000000000"}) {
        const auto reply = raw.update(player.token, {parcelOf(AddCoinsKind::kActionId, "coins", "1", id)});
        EXPECT_FALSE(reply.success()) << id.value_or("(none)");
        EXPECT_EQ(reply.errorMessage(), "a parcel without a valid id");
    }
    EXPECT_EQ(coins(server, player), 0);
}

TEST_F(ParcelRulesTest, ParcelIdsAreAppliedOncePerPlayer) {
    const Player first = logIn(server, "first");
    const Player second = logIn(server, "second");
    const std::string shared = crypto::Guid::newGuid().toString();
    // Each player sends the same id twice. The repeat is still answered with success, so a client
    // may resend safely, but the balance stays at 7 and does not become 14.
    for (const Player* player : {&first, &second, &first, &second})
        ASSERT_TRUE(raw.update(player->token, {parcelOf(AddCoinsKind::kActionId, "coins", "7", shared)}).success());
    EXPECT_EQ(coins(server, first), 7);
    EXPECT_EQ(coins(server, second), 7) << "another player's id does not hide this player's parcel";

    // Both entries are copies of one parcel and share its id, so the balance goes from 7 to 9, not
    // 11.
    const auto twice = parcelOf(AddCoinsKind::kActionId, "coins", "2");
    ASSERT_TRUE(raw.update(first.token, {twice, twice}).success());
    EXPECT_EQ(coins(server, first), 9) << "an id repeated in one batch is applied once";
}

}  // namespace
}  // namespace bw
