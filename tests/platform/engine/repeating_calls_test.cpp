/*
 * Checks invokeRepeating mainly by noting the frame number of each call, which turns delays and
 * intervals into exact frames. The expected values rest on the fixture stepping 60 frames per
 * second.
 */
#include "platform/engine/component.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace bw::engine {
namespace {

class Host : public Component {};

class RepeatingCallsTest : public test::EngineFixture {
protected:
    std::vector<std::int64_t> frames;
    std::function<void()> record() {
        return [this] { frames.push_back(engine().time().frameCount()); };
    }
};

TEST_F(RepeatingCallsTest, FirstAfterTheDelayThenEveryInterval) {
    GameObject::create("Host")->addComponent<Host>()->invokeRepeating(record(), 1.0, 0.5);
    stepSeconds(2.0);
    // 1.0 s is frame 60 and 0.5 s is 30 frames, so calls land on 60, 90 and 120; the last frame of
    // the 2 s still counts.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{60, 90, 120}));
}

TEST_F(RepeatingCallsTest, EndsWithItsHost) {
    Host* host = GameObject::create("Host")->addComponent<Host>();
    host->invokeRepeating(record(), 0.0, 0.25);
    EXPECT_TRUE(host->isInvoking());
    stepSeconds(0.5);
    destroy(&host->gameObject());
    step();
    // Counted only after the flush, as a call may still fall in the frame that destroys the host.
    const std::size_t calls = frames.size();
    stepSeconds(2.0);
    EXPECT_EQ(frames.size(), calls);
}

TEST_F(RepeatingCallsTest, CancelInvokeStopsOneOrAll) {
    Host* host = GameObject::create("Host")->addComponent<Host>();
    int kept = 0;
    InvokeId canceled = host->invokeRepeating(record(), 0.1, 0.1);
    host->invokeRepeating([&kept] { ++kept; }, 0.1, 0.1);
    host->cancelInvoke(canceled);
    stepSeconds(1.0);
    EXPECT_TRUE(frames.empty());
    // Calls at 0.1, 0.2 and so on up to 1.0 s make ten.
    EXPECT_EQ(kept, 10);
    host->cancelInvoke();
    EXPECT_FALSE(host->isInvoking());
}

TEST_F(RepeatingCallsTest, ScaledTimeDrivesTheCalls) {
    engine().time().setTimeScale(0.0f);
    GameObject::create("Host")->addComponent<Host>()->invokeRepeating(record(), 1.0, 1.0);
    stepSeconds(3.0);
    EXPECT_TRUE(frames.empty());
}

TEST_F(RepeatingCallsTest, AnIntervalMustBeAboveZero) {
    Host* host = GameObject::create("Host")->addComponent<Host>();
    // The zero interval is what throws; a zero delay is accepted in EndsWithItsHost.
    EXPECT_THROW(host->invokeRepeating([] {}, 0.0, 0.0), std::invalid_argument);
}

}  // namespace
}  // namespace bw::engine
