/*
 * Opens the travel welcome pop-up on a test event and checks which layout it takes, whether the
 * winnings are visible above its frame, and how it answers a request to close. The fixture owns
 * one event and one extension stub, and both feed the pop-up. A test therefore stores a status and
 * sets the offer first, then opens the pop-up and reads its public parts. Event times are relative
 * to the backend clock, with a trip length of 72 hours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/framework/screens/merge_event_prizes_list.h"
#include "events/framework/screens/register_merge_events_screens.h"
#include "events/framework/test_board_event.h"
#include "events/travel/screens/register_travel_event_screens.h"
#include "events/travel/screens/travel_event_welcome_pop_up.h"
#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "shell/widgets/candy_button.h"
#include "support/economy/pop_ups_fixture.h"

namespace bw {
namespace {

constexpr std::int64_t kHour = 3'600'000;

// Offers the extension while `offered` holds.
class OfferedExtension : public IExtendableEvent {
public:
    ExtensionMode extensionMode() const override { return ExtensionMode::Crystals; }
    bool canExtend() const override { return offered; }
    // Showing the offer withdraws it, and passing false does not bring it back: with `offered`
    // already false the result stays false. A test that wants the offer again has to set `offered`
    // itself.
    void setIsBuyoutShown(bool shown) override { offered = offered && !shown; }
    std::int32_t price() const override { return 99; }
    std::int64_t extendedEventDuration() const override { return 900'000; }
    void extend() override {}
    Subject<>& onEventExtended() override { return extended; }

    bool offered = false;
    Subject<> extended;
};

// The welcome pop-up over the board-like scene, for a test event whose status the test sets.
class TravelEventWelcomePopUpTest : public test::PopUpsEconomyFixture {
protected:
    TravelEventWelcomePopUpTest() {
        registerMergeEventsScreens(loop.engine.templates());
        registerTravelEventScreens(loop.engine.scenes(), loop.engine.templates());
        event->extension = &extension;
    }

    // The start is counted back from the backend's present time. With the event's 72 hours, a
    // start 73 hours ago means the event ended one hour ago, and a start one hour ago leaves 71
    // hours.
    void setStatus(std::int64_t startedAgo, std::vector<MergeItemQuantity> prizes) {
        auto status = std::make_shared<MergeEventStatus>();
        status->eventId = event->eventId();
        status->isActive = true;
        status->startTime = BackendTime::BackendNow() - startedAgo;
        status->prizesWon = std::move(prizes);
        event->updateStatus(status);
    }
    TravelEventWelcomePopUp* open() {
        TravelEventWelcomePopUp* created = nullptr;
        // The pop-up arrives through a callback, which writes into the local by reference, so the
        // loop has to be stepped before this method returns. The result can still be null, which
        // is why each caller asserts it before use.
        TravelEventWelcomePopUp::createPopUp(event, [&created](TravelEventWelcomePopUp* popUp) { created = popUp; });
        loop.stepUntil([&] { return created != nullptr; });
        if (created) waitFullyVisible(*created);
        return created;
    }
    // A button that is not there gives a readable text, so the comparison fails with "(none)"
    // instead of dereferencing an empty reference.
    static std::string buttonText(const engine::Ref<CandyButton>& button) {
        return button ? button->buttonText() : "(none)";
    }

    // Has to stay declared before `event`: members are initialized in declaration order, and the
    // event's initializer takes the journal.
    std::vector<std::string> journal;
    std::shared_ptr<test::TestBoardEvent> event =
        std::make_shared<test::TestBoardEvent>("travel-world-paris", MergeEventType::TravelWorld, 72 * kHour, journal);
    OfferedExtension extension;
};

struct LayoutCase {
    const char* name;
    std::int64_t startedAgo;
    bool offered;
    std::vector<MergeItemQuantity> prizes;
    MergeEventLayout layout;
};

class TravelEventWelcomeLayoutTest : public TravelEventWelcomePopUpTest,
                                     public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TravelEventWelcomeLayoutTest, TheLayoutFollowsTheTimeTheOfferAndTheWinnings) {
    const LayoutCase& c = GetParam();
    setStatus(c.startedAgo, c.prizes);
    extension.offered = c.offered;
    TravelEventWelcomePopUp* popUp = open();
    ASSERT_NE(popUp, nullptr) << c.name;
    EXPECT_EQ(popUp->layout(), c.layout) << c.name;
    // The bound is inclusive: an event that started exactly 72 hours ago would already be expected
    // to be finished.
    EXPECT_EQ(popUp->isEventFinished(), c.startedAgo >= 72 * kHour) << c.name;
    if (c.layout == MergeEventLayout::EventFinishedBuyOut) {
        EXPECT_EQ(buttonText(popUp->buyButton), "99");
    }
    if (c.layout == MergeEventLayout::EventFinishedNoPrize) {
        EXPECT_EQ(buttonText(popUp->finishButton), "Continue");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TravelEventWelcomeLayoutTest,
    ::testing::Values(
        LayoutCase{"running", kHour, false, {{"tool:0", 1}}, MergeEventLayout::EventDescription},
        LayoutCase{"over, offer open", 73 * kHour, true, {{"tool:0", 1}}, MergeEventLayout::EventFinishedBuyOut},
        LayoutCase{"over with winnings", 73 * kHour, false, {{"tool:0", 1}}, MergeEventLayout::EventFinished},
        LayoutCase{"over without winnings", 73 * kHour, false, {}, MergeEventLayout::EventFinishedNoPrize}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(TravelEventWelcomePopUpTest, AFinishedEventShowsItsWinningsAtOnceAboveThePopUp) {
    setStatus(73 * kHour, {{"tool:0", 2}, {"paint:1", 1}});
    TravelEventWelcomePopUp* popUp = open();
    ASSERT_NE(popUp, nullptr);
    MergeEventPrizesList* list = popUp->prizesList.get();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->gameObject().activeInHierarchy());
    // Two prize entries were stored, so two viewers are the minimum; the amount of 2 in the first
    // entry does not raise it.
    ASSERT_GE(list->prizeViewers.size(), 2u);
    for (const auto& viewer : list->prizeViewers) {
        ASSERT_TRUE(viewer);
        EXPECT_TRUE(viewer->gameObject().activeInHierarchy());
    }
    const auto* panel = list->gameObject().getComponent<ui::Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->depth(), popUp->myDepth()) << "drawn above the pop-up's frame, before any flight";
}

TEST_F(TravelEventWelcomePopUpTest, AFinishedEventsCloseCollectsInsteadAndOnlyOnce) {
    setStatus(73 * kHour, {{"tool:0", 1}});
    TravelEventWelcomePopUp* popUp = open();
    ASSERT_NE(popUp, nullptr);
    int finished = 0;
    int closed = 0;
    popUp->signalOnFinishEvent().addListener([&] { ++finished; });
    popUp->signalOnClose().addListener([&] { ++closed; });
    // With the event over and no offer open, the request is refused, and the finish signal has
    // already been raised when the call returns. The close signal stays silent.
    EXPECT_FALSE(popUp->tryToClose());
    EXPECT_EQ(finished, 1) << "collected instead of dismissed";
    EXPECT_EQ(closed, 0);
}

TEST_F(TravelEventWelcomePopUpTest, ARunningEventOrTheOfferMayBeClosed) {
    setStatus(kHour, {});
    TravelEventWelcomePopUp* running = open();
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->tryToClose());
    // A granted close request is followed by an explicit hide. Waiting until the pop-up is gone
    // keeps the first one out of the way of the second opening.
    running->hide();
    waitGone<TravelEventWelcomePopUp>();

    setStatus(73 * kHour, {{"tool:0", 1}});
    // The status is the same as in the test above, where closing is refused. Only the open offer
    // makes the difference here.
    extension.offered = true;
    TravelEventWelcomePopUp* offer = open();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->tryToClose());
}

}  // namespace
}  // namespace bw
