#include "gameserver/player_locks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

namespace bw::gameserver {
namespace {

using namespace std::chrono_literals;

// Holds the locks of players first .. last - 1 at once; answers the players in use with all of them held.
std::size_t holdTogether(PlayerLocks& locks, int first, int last) {
    if (first == last) return locks.playersInUse();
    const auto held = locks.lock("player-" + std::to_string(first));
    return holdTogether(locks, first + 1, last);
}

TEST(PlayerLocksTest, LocksOfDifferentPlayersAreHeldTogether) {
    PlayerLocks locks;
    // More players than a fixed table of locks would have slots for: none waits for another.
    auto holdAll = std::async(std::launch::async, [&locks] { return holdTogether(locks, 0, 500); });
    ASSERT_EQ(holdAll.wait_for(10s), std::future_status::ready) << "a player's lock waited for another's";
    EXPECT_EQ(holdAll.get(), 500u);
    EXPECT_EQ(locks.playersInUse(), 0u) << "released locks are forgotten";
}

TEST(PlayerLocksTest, ASecondRequestOfOnePlayerWaitsForTheFirst) {
    PlayerLocks locks;
    std::future<void> second;
    {
        const auto first = locks.lock("player");
        second = std::async(std::launch::async, [&locks] { const auto held = locks.lock("player"); });
        EXPECT_EQ(second.wait_for(50ms), std::future_status::timeout);
        EXPECT_EQ(locks.playersInUse(), 1u);
    }
    EXPECT_EQ(second.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(locks.playersInUse(), 0u);
}

}  // namespace
}  // namespace bw::gameserver
