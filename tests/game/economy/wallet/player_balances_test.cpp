/*
 * Checks PlayerBalances, a list of amounts by currency id that is read from JSON, changed by
 * adding and subtracting, and written in two forms. toJSON keeps only positive amounts, while
 * toRecordJSON keeps zero and negative ones too. Adding and subtracting ignore negative amounts
 * and keep the result between 0 and the largest int32.
 */
#include <gtest/gtest.h>

#include "game/economy/wallet/player_balances.h"

namespace bw {
namespace {

PlayerBalances balancesFrom(const std::string& json) {
    return JSONObject::read<PlayerBalances>(JSONObject::createFromString(json));
}

TEST(PlayerBalancesTest, WritesOnlyPositiveAmountsInFirstStoredOrder) {
    const auto balances =
        balancesFrom(R"({"list":[{"currency":"piggyStep","amount":3},{"currency":"piggyBank","amount":0}]})");
    EXPECT_EQ(balances.getBalance("piggyBank"), 0);
    // An entry with amount 0 is still known and keeps its place in the order, although toJSON
    // leaves it out.
    EXPECT_EQ(balances.currencies(), (std::vector<std::string>{"piggyStep", "piggyBank"}));
    EXPECT_EQ(balances.toJSON().ToString(), R"({"list":[{"currency":"piggyStep","amount":3}]})");
    EXPECT_TRUE(balances.producesObject());
}

TEST(PlayerBalancesTest, AllZeroAmountsProduceNoObject) {
    const auto balances = balancesFrom(R"({"list":[{"currency":"a","amount":0},{"currency":"b","amount":-2}]})");
    // At least one positive amount is needed to produce an object, so 0 and -2 together count like
    // an empty list.
    EXPECT_FALSE(balances.producesObject());
    EXPECT_FALSE(PlayerBalances().producesObject());
}

TEST(PlayerBalancesTest, TheRecordFormKeepsZeroAndNegativeAmounts) {
    const std::string json = R"({"list":[{"currency":"a","amount":0},{"currency":"b","amount":-2}]})";
    // The text survives reading and writing unchanged, so reading does not raise negative amounts
    // to 0.
    EXPECT_EQ(balancesFrom(json).toRecordJSON().ToString(), json);
}

TEST(PlayerBalancesTest, ReadingSkipsPairsWithoutIdAndALaterPairOverwrites) {
    const auto balances = balancesFrom(
        R"({"list":[{"currency":"x","amount":1},{"amount":9},{"currency":"","amount":8},{"currency":"x","amount":5}]})");
    EXPECT_EQ(balances.currencies(), (std::vector<std::string>{"x"}));
    // The later pair replaces the earlier one: the result is 5, not 1 + 5 = 6.
    EXPECT_EQ(balances.getBalance("x"), 5);
    EXPECT_EQ(balances.getBalance(""), 0);
}

TEST(PlayerBalancesTest, AddingAndSubtractingNeverGoBelowZero) {
    struct Case {
        std::int32_t held;
        std::int32_t amount;
        bool subtract;
        std::int32_t expected;
    };
    // A negative amount is ignored and does not reverse the operation: 3 minus -5 stays 3 instead
    // of becoming 8, and 3 plus -2 stays 3. Subtracting more than is held gives 0, and so does
    // subtracting 1 from -4.
    for (const auto& [held, amount, subtract, expected] : std::vector<Case>{
             {.held = 3, .amount = 5, .subtract = true, .expected = 0},
             {.held = 3, .amount = -5, .subtract = true, .expected = 3},
             {.held = 3, .amount = 2, .subtract = true, .expected = 1},
             {.held = 3, .amount = 4, .subtract = false, .expected = 7},
             {.held = 3, .amount = -2, .subtract = false, .expected = 3},
             {.held = -4, .amount = 1, .subtract = true, .expected = 0},
         }) {
        PlayerBalances balances;
        balances.setBalance("b", held);
        if (subtract)
            balances.subtractFromBalance("b", amount);
        else
            balances.addToBalance("b", amount);
        EXPECT_EQ(balances.getBalance("b"), expected) << held << (subtract ? " - " : " + ") << amount;
    }
}

TEST(PlayerBalancesTest, AddingANegativeAmountToANewIdCreatesItWithZero) {
    PlayerBalances balances;
    // The amount is ignored, but the id is still entered, so currencies() lists it from now on.
    balances.addToBalance("fresh", -2);
    EXPECT_EQ(balances.currencies(), (std::vector<std::string>{"fresh"}));
    EXPECT_EQ(balances.getBalance("fresh"), 0);
}

TEST(PlayerBalancesTest, AdditionStopsAtTheLargestAmount) {
    PlayerBalances balances;
    balances.setBalance("b", std::numeric_limits<std::int32_t>::max() - 1);
    // The plain int32 sum would overflow, which is undefined for signed integers in C++, so the
    // addition has to stop at the maximum.
    balances.addToBalance("b", 10);
    EXPECT_EQ(balances.getBalance("b"), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace bw
