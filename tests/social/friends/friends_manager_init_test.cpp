/*
 * Checks that initialising the friends manager draws an avatar just for a player with neither an
 * avatar nor a photo, and queues the change as a pending action. Each case builds its own loop,
 * queue and holders, publishes a fresh record and overwrites its picture fields. A random source
 * that returns the top of the range makes the draw predictable.
 */
#include "core/utils/u_random.h"
#include "social/friends/friends_manager.h"
#include "support/frame_loop.h"
#include "support/server/game_holders_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bw {
namespace {

// Draws the top of every range asked for and remembers the ranges.
class TopOfRange final : public IRandomSource {
public:
    // The upper bound is exclusive, so the range 1 to 9 yields 8, the highest avatar.
    std::int32_t range(std::int32_t minInclusive, std::int32_t maxExclusive) override {
        ranges.emplace_back(minInclusive, maxExclusive);
        return maxExclusive - 1;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> ranges;
};

TEST(FriendsManagerInitTest, OnlyAPlayerWithoutAPictureGetsADrawnAvatarOneToEight) {
    struct Case {
        const char* what;
        std::int32_t avatar;
        std::string photo;
        std::int32_t after;
    };
    const std::vector<Case> cases = {
        {"no picture", 0, "", 8},
        {"a social photo", 0, "https://photos.example/me.png", 0},
        {"a drawn avatar", 3, "", 3},
        {"the first avatar", 1, "", 1},
    };
    for (const Case& c : cases) {
        test::FrameLoop loop;
        test::QueueFixture queue;
        test::GameHoldersScope holders{queue};
        loop.run(queue.pending.prepareForUse());
        queue.publishFreshRecord();
        // The fields are set after the record is published and before init, which reads them.
        queue.api.currentPlayer()->profile->avatar = c.avatar;
        queue.api.currentPlayer()->profile->photo = c.photo;
        const auto draws = std::make_shared<TopOfRange>();
        URandom::setSharedSource(draws);

        FriendsManager().init();
        // The source is shared by the process, so an ordinary one is put back before the checks: a
        // failing ASSERT returns from the test at once.
        URandom::setSharedSource(std::make_shared<MersenneRandomSource>(MersenneRandomSource::seededFromEntropy()));

        EXPECT_EQ(queue.api.currentPlayer()->profile->avatar, c.after) << c.what;
        const auto& queued = queue.pending.holder()->pending_actions;
        // An avatar that differs from the starting one means a draw took place, and then exactly
        // one action must be queued.
        const bool drawn = c.after != c.avatar;
        ASSERT_EQ(queued.size(), drawn ? 1u : 0u) << c.what;
        if (!drawn) continue;
        EXPECT_EQ(queued[0].actionType, "social.change-avatar");
        EXPECT_EQ(queued[0].data->getInt("avatar"), 8);
        EXPECT_EQ(draws->ranges, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 9}})) << "1 to 8 inclusive";
    }
}

}  // namespace
}  // namespace bw
