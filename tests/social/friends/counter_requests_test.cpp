/*
 * Feeds unread counts into a manager installed for the test and checks that the badge shows the
 * number for counts above zero and is hidden otherwise.
 */
#include "social/friends/counter_requests.h"
#include "platform/engine/game_object.h"
#include "social/friends/requests_manager.h"
#include "support/frame_loop.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(CounterRequestsTest, TheBadgeShowsTheUnreadCountAndHidesWithoutOne) {
    test::FrameLoop loop;
    RequestsManager requests;
    RequestsManager::installForTests(&requests);
    engine::GameObject* badge = engine::GameObject::create("Badge");
    auto* label = engine::GameObject::create("Count", badge)->addComponent<ui::Label>();
    badge->addComponent<CounterRequests>()->counterLabel = engine::Ref<ui::Label>(label);
    loop.step();
    EXPECT_FALSE(badge->activeSelf()) << "no unread requests";

    struct Step {
        std::int32_t unread;
        bool shown;
        const char* text;
    };
    // The order matters: 0 and -1 hide the badge and leave the old text 12, and the final 1 must
    // bring it back, so the count is still followed while the badge is inactive.
    for (const Step& step :
         {Step{3, true, "3"}, Step{12, true, "12"}, Step{0, false, "12"}, Step{-1, false, "12"}, Step{1, true, "1"}}) {
        requests.unreadRequests().setValue(step.unread);
        EXPECT_EQ(badge->activeSelf(), step.shown) << step.unread;
        EXPECT_EQ(label->text(), step.text) << step.unread;
    }
    // The slot points at a local manager and must be cleared before that is destroyed.
    RequestsManager::installForTests(nullptr);
}

}  // namespace
}  // namespace bw
