/*
 * Drives a travel world route against fake pop-ups and an hour-based event clock, and checks what
 * the player would see as a list of journal entries. The fixture stores a trip that began some
 * hours ago, lets the manager make the event and hands it to a route. The route then either calls
 * its continuation or opens a pop-up, and the test raises that pop-up's signals by hand. Routes,
 * continuation and fixture write to one shared journal, so its order and counts are the evidence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "events/framework/merge_events_fixture.h"
#include "events/travel/screens/travel_world_route_base.h"

namespace bw {
namespace {

using test::kHour;

// The pop-up's signals, for the test to raise.
class FakeTravelPopUp : public ITravelWorldPopUp {
public:
    SignalVoid& signalOnPlay() override { return play; }
    SignalVoid& signalOnClose() override { return close; }
    SignalVoid& signalOnExtend() override { return extendSignal; }
    SignalVoid& signalOnFinishEvent() override { return finish; }
    SignalVoid& signalOnInfo() override { return info; }

    // The accessors return references to these same objects, so invoking one here reaches whatever
    // the route has bound through the interface.
    SignalVoid play, close, extendSignal, finish, info;
};

class FakeExtension : public IExtendableEvent {
public:
    ExtensionMode extensionMode() const override { return ExtensionMode::Crystals; }
    // Turns false once the offer is marked shown, even while it is still offered. A route that
    // reopens its pop-up after that therefore gets the normal form.
    bool canExtend() const override { return offered && !shown; }
    void setIsBuyoutShown(bool isShown) override { shown = isShown; }
    std::int32_t price() const override { return 99; }
    std::int64_t extendedEventDuration() const override { return 900'000; }
    void extend() override { ++extended; }
    Subject<>& onEventExtended() override { return extendedSubject; }

    bool offered = false;
    bool shown = false;
    int extended = 0;
    Subject<> extendedSubject;
};

// A route whose main pop-up is a fake, opened at once (or not at all) and recorded with the form it was bound in.
// The pop-ups' signals hold the route, as a shown pop-up does: the test keeps them, so that they and the route go
// with it.
class RecordingRoute : public TravelWorldRouteBase {
public:
    RecordingRoute(std::vector<std::string>& journal, std::vector<std::shared_ptr<FakeTravelPopUp>>& popUps)
        : popUps(popUps), journal_(journal) {}

    bool opens = true;
    // Refers to the fixture's list, so two routes in one test add to the same one. The entries are
    // shared pointers because closing a pop-up can append another: the vector may reallocate while
    // a signal is still being invoked, and the pop-up that owns the signal must not move.
    std::vector<std::shared_ptr<FakeTravelPopUp>>& popUps;

protected:
    void openMainPopUp(std::function<void(ITravelWorldPopUp*)> onOpened) override {
        if (!opens) {
            journal_.push_back("pop-up refused");
            // A null pop-up is how a failed opening is reported; the callback still has to run, or
            // the route would never go on.
            onOpened(nullptr);
            return;
        }
        // Stored before onOpened runs, since the callback gets only a raw pointer and binds to an
        // object that the list keeps alive.
        popUps.push_back(std::make_shared<FakeTravelPopUp>());
        // The form is read before the route binds the pop-up, so the entry records the state at
        // the moment of opening.
        journal_.push_back(canExtendEvent() ? "pop-up buy-out" : "pop-up");
        onOpened(popUps.back().get());
    }

private:
    std::vector<std::string>& journal_;
};

class TravelWorldRouteTest : public test::MergeEventsFixture {
protected:
    // With a length of 72 hours, a trip started 1 hour ago has 71 hours left, and one started 73
    // hours ago has been over for an hour. The tests use these two ages.
    TravelWorldRouteTest() {
        source = factory("travel-world-paris", 72 * kHour);
        source->lengthMs = 72 * kHour;
    }
    // The stored trip started the given time ago, made by the manager; its route over the fake pop-up.
    std::shared_ptr<RecordingRoute> routeFor(std::int64_t startedAgo) {
        storeStatus(status("travel-world-paris", true, startedAgo));
        startManager();
        // Has to follow startManager(), which is when the event exists. The event gets a plain
        // pointer to the fixture's member.
        source->made->extension = &extension;
        return std::make_shared<RecordingRoute>(journal, popUps);
    }
    void start(RecordingRoute& route, MergeRoutePlacement placement) {
        route.start(source->made, placement, [this] { journal.push_back("continue"); });
    }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    std::shared_ptr<test::TestBoardEventFactory> source;
    FakeExtension extension;
    // Declared after the extension and so destroyed before it: routes held by the pop-ups' signals
    // are released while the extension still exists.
    std::vector<std::shared_ptr<FakeTravelPopUp>> popUps;
};

struct PlacementCase {
    MergeRoutePlacement placement;
    bool running;
    // The complete expected journal, not just its last entry, so anything extra written while the
    // manager starts fails the case too.
    std::vector<std::string> journal;
};

class TravelWorldRoutePlacementTest : public TravelWorldRouteTest,
                                      public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(TravelWorldRoutePlacementTest, ThePlacementChoosesBetweenGoingOnAndThePopUp) {
    const PlacementCase& c = GetParam();
    const auto route = routeFor(c.running ? kHour : 73 * kHour);
    start(*route, c.placement);
    EXPECT_EQ(journal, c.journal);
}

// Scene open and time up go on while the trip runs and show the pop-up once it is over; event
// start shows it either way.
INSTANTIATE_TEST_SUITE_P(Placements, TravelWorldRoutePlacementTest,
                         ::testing::Values(PlacementCase{MergeRoutePlacement::OnSceneOpen, true, {"continue"}},
                                           PlacementCase{MergeRoutePlacement::OnSceneOpen, false, {"pop-up"}},
                                           PlacementCase{MergeRoutePlacement::OnTimeUp, true, {"continue"}},
                                           PlacementCase{MergeRoutePlacement::OnTimeUp, false, {"pop-up"}},
                                           PlacementCase{MergeRoutePlacement::OnEventStart, true, {"pop-up"}},
                                           PlacementCase{MergeRoutePlacement::OnEventStart, false, {"pop-up"}}));

TEST_F(TravelWorldRouteTest, AClosedPopUpContinuesOnceAndAPopUpThatCannotOpenContinuesToo) {
    const auto route = routeFor(kHour);
    start(*route, MergeRoutePlacement::OnEventStart);
    ASSERT_EQ(route->popUps.size(), 1u);
    route->popUps[0]->close.invoke();
    // The second close must add nothing, so the count stays at 1. The refused route below shares
    // the journal and brings it to 2.
    route->popUps[0]->close.invoke();
    EXPECT_EQ(count("continue"), 1);

    const auto refused = std::make_shared<RecordingRoute>(journal, popUps);
    refused->opens = false;
    start(*refused, MergeRoutePlacement::OnEventStart);
    EXPECT_EQ(journal.back(), "continue");
    EXPECT_EQ(count("continue"), 2);
}

TEST_F(TravelWorldRouteTest, ClosingTheBuyOutOfferMarksItShownAndShowsTheNormalPopUp) {
    const auto route = routeFor(73 * kHour);
    // Set before start(), because the route asks about the extension as it opens the pop-up.
    extension.offered = true;
    start(*route, MergeRoutePlacement::OnTimeUp);
    ASSERT_EQ(route->popUps.size(), 1u);
    route->popUps[0]->finish.invoke();
    route->popUps[0]->play.invoke();
    EXPECT_EQ(journal, std::vector<std::string>{"pop-up buy-out"}) << "finish and play are not bound to the offer";

    route->popUps[0]->close.invoke();
    EXPECT_TRUE(extension.shown);
    EXPECT_EQ(journal, (std::vector<std::string>{"pop-up buy-out", "pop-up"}));
    // The normal pop-up is still open at this point, so the flow must not have gone on yet.
    EXPECT_EQ(count("continue"), 0);
}

TEST_F(TravelWorldRouteTest, FinishingStopsTheEventOnceAndContinuesOnce) {
    const auto route = routeFor(73 * kHour);
    start(*route, MergeRoutePlacement::OnSceneOpen);
    ASSERT_EQ(route->popUps.size(), 1u);
    route->popUps[0]->finish.invoke();
    route->popUps[0]->finish.invoke();
    EXPECT_TRUE(route->isEventFinished());
    // One finish writes two stop entries; a second finish that was not ignored would raise the
    // count further.
    EXPECT_EQ(count("stop travel-world-paris"), 2) << "the manager's stop and the event's own second one";
    EXPECT_EQ(count("continue"), 1);
    EXPECT_FALSE(recordEvents().getEventStatus("travel-world-paris")->isActive);
}

TEST_F(TravelWorldRouteTest, HowToPlayShowsThePopUpAgainWhenItCloses) {
    const auto route = routeFor(kHour);
    start(*route, MergeRoutePlacement::OnEventStart);
    route->popUps[0]->info.invoke();
    // Comparing the whole journal also proves that the continuation has not run on the way back to
    // the pop-up.
    EXPECT_EQ(journal, (std::vector<std::string>{"pop-up", "pop-up"}));
}

}  // namespace
}  // namespace bw
