/*
 * Checks the launch route that leads through event screens one at a time and then continues
 * exactly once. Active events are shown in turn, each waiting for the one before; with none
 * active, a due event is started and presented instead. The test events keep the completions they
 * are given, and the tests call them by hand as if a screen had closed.
 */
#include <gtest/gtest.h>

#include "events/framework/merge_events_fixture.h"
#include "events/framework/screens/merge_events_route.h"

namespace bw {
namespace {

using test::kHour;

class MergeEventsRouteTest : public test::MergeEventsFixture {
protected:
    void runRoute() {
        MiniRouteParams args;
        MergeEventsRoute::miniRoute(nullptr, args, [this] { journal.push_back("continue"); });
    }
};

TEST_F(MergeEventsRouteTest, WithoutFactoriesTheLaunchStepContinuesAtOnce) {
    storeStatus(status("travel-world", true, kHour));
    startManager();
    runRoute();
    EXPECT_EQ(journal, std::vector<std::string>{"continue"});
}

TEST_F(MergeEventsRouteTest, ActiveEventsShowOneAfterTheOtherThenTheRouteContinuesOnce) {
    const auto a = factory("a", 100 * kHour);
    const auto b = factory("b", 100 * kHour);
    storeStatus(status("a", true, kHour / 4));
    storeStatus(status("b", true, kHour / 4));
    startManager();
    runRoute();
    // The trailing 0 is the numeric value of the placement, as the test event prints it.
    EXPECT_EQ(journal, std::vector<std::string>{"route a 0"}) << "b waits for a's completion";
    a->made->routeDone();
    a->made->routeDone();
    EXPECT_EQ(journal, (std::vector<std::string>{"route a 0", "route b 0"})) << "a second completion is ignored";
    b->made->routeDone();
    EXPECT_EQ(journal, (std::vector<std::string>{"route a 0", "route b 0", "continue"}));
}

TEST_F(MergeEventsRouteTest, ANewEventsPresentationContinuesTheRouteOnceItEnds) {
    const auto a = factory("a");
    startManager();
    runRoute();
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "logged a", "presentation a first"}));
    ASSERT_TRUE(a->made->presentationDone);
    a->made->presentationDone();
    a->made->presentationDone();
    EXPECT_EQ(journal.back(), "continue");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "continue"), 1);
}

TEST_F(MergeEventsRouteTest, AnEventStartedBeforeIsPresentedAsNotFirst) {
    const auto a = factory("a", kHour);
    // Started five hours ago and one hour long, this event ended four hours ago, which exceeds its
    // interval of one hour. It is therefore due again, and its stored status makes the launch a
    // repeated one.
    storeStatus(status("a", false, 5 * kHour));
    startManager();
    EXPECT_TRUE(MergeEventsRoute::startNewEvent());
    EXPECT_EQ(journal.back(), "presentation a again");
}

}  // namespace
}  // namespace bw
