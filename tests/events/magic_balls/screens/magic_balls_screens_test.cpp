/*
 * Opens the league's icon, table and end pop-ups over a stored league and checks what they show
 * and how they hand control back. A test stores its league, makes and initialises the manager,
 * opens a pop-up through its create call or route, and waits until it is shown or clickable before
 * pressing anything. Counting callbacks show whether the flow goes on exactly once. The route's
 * conditions are tested with a manager whose event id and end can be set, since the plain one has
 * no event id to offer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/secure/secured_key_value.h"
#include "core/storage/key_value.h"
#include "events/framework/backend_events_manager.h"
#include "events/magic_balls/league_rows.h"
#include "events/magic_balls/magic_balls_event_manager.h"
#include "events/magic_balls/screens/collect_magic_balls_icon.h"
#include "events/magic_balls/screens/collect_magic_balls_pop_up.h"
#include "events/magic_balls/screens/end_magic_balls_pop_up.h"
#include "events/magic_balls/screens/human_one_item.h"
#include "events/magic_balls/screens/magic_balls_routes.h"
#include "events/magic_balls/screens/register_magic_balls_event_screens.h"
#include "game/economy/wallet/balances_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/preferences.h"
#include "services/analytics/providers/statistics2_log.h"
#include "services/analytics/statistics2.h"
#include "shell/routes/mini_route_params.h"
#include "shell/widgets/candy_button.h"
#include "support/economy/pop_ups_fixture.h"
#include "support/log_capture.h"

namespace bw {
namespace {

// The rows now shown, in grid order. Inactive children are skipped, so objects left in the grid
// but switched off do not count as rows. An active child without a HumanOneItem comes back as
// null, which callers have to check.
std::vector<HumanOneItem*> activeRows(const CollectMagicBallsPopUp& popUp) {
    std::vector<HumanOneItem*> rows;
    engine::GameObject& grid = popUp.decorGrid->gameObject();
    for (std::size_t i = 0; i < grid.childCount(); ++i) {
        engine::GameObject* child = grid.child(i);
        if (child->activeSelf()) rows.push_back(child->getComponent<HumanOneItem>());
    }
    return rows;
}

// The pop-ups' fixture with fresh preferences, the league's screens and a fresh league manager over the stored league
// the test gives.
class MagicBallsScreensTest : public test::PopUpsEconomyFixture {
protected:
    // The preferences are replaced before the managers are dropped, so that the next league
    // manager reads fresh flags. The screens are registered here because the tests below open them
    // straight away.
    MagicBallsScreensTest() {
        engine::Preferences::setCurrent(nullptr);
        registerMagicBallsEventScreens(loop.engine.scenes(), loop.engine.templates());
        MagicBallsEventManager::relogin();
        BackendEventsManager::relogin();
        BalancesManager::Instance().init();
        // The screens' analytics events reach the log.
        Statistics2::resetForTests();
        Statistics2::addProvider(std::make_shared<Statistics2_Log>());
        Statistics2::init();
    }
    // Analytics are reset as well, so that the log provider added by the constructor does not stay
    // on for later tests.
    ~MagicBallsScreensTest() override {
        Statistics2::resetForTests();
        MagicBallsEventManager::relogin();
        BackendEventsManager::relogin();
    }

    // The league is stored before init() and the loop steps, which read it. After the three steps
    // the table is ready for a pop-up to show.
    MagicBallsEventManager& startedWith(const MagicBallsPlayerContainer& stored) {
        SecuredKeyValue::write(MagicBallsEventManager::kStorageKey, stored);
        MagicBallsEventManager& manager = MagicBallsEventManager::Instance();
        manager.levels.currentLevel = [] { return 9; };
        manager.init();
        loop.step(3);
        return manager;
    }
    // Opens the end pop-up directly, without the conditions that miniRoute checks. The callback
    // keeps the pointer, so the counter has to outlive the pop-up. Gives null when the pop-up
    // never shows, which callers assert on.
    EndMagicBallsPopUp* openEnd(int* continuations) {
        EndMagicBallsRoute::startRoute(board, [continuations] { ++*continuations; });
        EndMagicBallsPopUp* popUp = waitShown<EndMagicBallsPopUp>();
        if (popUp) waitClickable(*popUp);
        return popUp;
    }

    test::LogCapture log;
};

TEST_F(MagicBallsScreensTest, TheIconHidesAtOnceWhileTheEventIsNotActiveAndMakesTheManager) {
    // The event began a second ago and lasts an hour, so by its dates it is running. The icon has
    // to hide because of the manager's own answer, not because the description is absent or over.
    BackendEventsManager::Instance().updateActiveEvents({[] {
        auto event = std::make_shared<BackendEventData>();
        event->type = std::string(BackendEventsTypes::MagicBallsEvent);
        event->startDate = BackendTime::BackendNow() - 1000;
        event->duration = 3'600'000;
        return event;
    }()});
    CollectMagicBallsIcon& icon = CollectMagicBallsIcon::create(*engine::GameObject::create("Town"));
    icon.init();
    EXPECT_TRUE(MagicBallsEventManager::hasInstance());
    // Checked before any step of the loop, so the icon may not appear even for one frame. The
    // check after five frames shows that later updates do not bring it back.
    EXPECT_FALSE(icon.gameObject().activeSelf()) << "described by the server, yet not active for the player";
    loop.step(5);
    EXPECT_FALSE(icon.gameObject().activeSelf());
}

// Six rivals have balls and five have none, so the own row is seventh, at index 6. Being
// highlighted and the prize badge are separate states: the own row has the Low badge like its
// neighbours.
TEST_F(MagicBallsScreensTest, TheLeagueShowsOneRowAPlaceWithTheOwnRowHighlightedAndTheBadgesOfTheFirstThree) {
    startedWith(test::leagueRows(11, 6));
    int closed = 0;
    CollectMagicBallsPopUp::createPopUp(board, [&closed] { ++closed; });
    CollectMagicBallsPopUp* popUp = waitShown<CollectMagicBallsPopUp>();
    ASSERT_NE(popUp, nullptr);
    waitFullyVisible(*popUp);
    const std::vector<HumanOneItem*> rows = activeRows(*popUp);
    ASSERT_EQ(rows.size(), 12u);
    const std::vector<std::string> prizes = {"Top", "Middle1", "Middle2", "Low", "Low", "Low",
                                             "Low", "Low",     "Low",     "Low", "Low", "Low"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i], nullptr);
        EXPECT_EQ(rows[i]->rateNumber->text(), std::to_string(i + 1));
        EXPECT_EQ(rows[i]->prizeTypeLayout->activeState(), prizes[i]) << "row " << i + 1;
        EXPECT_EQ(rows[i]->playerTypeLayout->activeState(), i == 6 ? "Highlighted" : "Simple") << "row " << i + 1;
    }
    EXPECT_EQ(rows[6]->playerName->text(), "Me");
    EXPECT_EQ(rows[6]->itemsCollected->text(), "0");
    EXPECT_EQ(rows[0]->playerName->text(), "Rival 1");
    // The logged text holds a backslash followed by a t and not a tab character, hence the doubled
    // backslash.
    EXPECT_TRUE(log.contains("logEvent MagicBalls\\tsubaction=(string)OpenCollectMagicBallsPopUp"));
    screenshot("magic_balls_league");

    // Filling the table again has to replace the rows shown before. If it appended, 24 would be
    // active.
    popUp->initRate();
    EXPECT_EQ(activeRows(*popUp).size(), 12u) << "shown again, not twice";
    // The callback has run by the time this returns, with no frame stepped in between.
    popUp->hideInitiated();
    EXPECT_EQ(closed, 1);
}

// Nothing is stored, so the manager has no table and not even the own row is listed. The pop-up is
// also opened without a callback here.
TEST_F(MagicBallsScreensTest, WithoutALeagueThePopUpShowsNoRows) {
    MagicBallsEventManager::Instance().init();
    loop.step(3);
    CollectMagicBallsPopUp::createPopUp(board, nullptr);
    CollectMagicBallsPopUp* popUp = waitShown<CollectMagicBallsPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(activeRows(*popUp).empty());
}

// The pop-up does not open the explanation itself. It starts to hide and raises the manager's
// infoButton event, so whoever listens there decides what comes next.
TEST_F(MagicBallsScreensTest, TheInfoButtonHidesTheLeagueAndAsksTheManagerForTheExplanation) {
    MagicBallsEventManager& manager = startedWith(test::leagueRows(3, 3));
    int asked = 0;
    manager.infoButton.addListener([&asked] { ++asked; });
    CollectMagicBallsPopUp::createPopUp(board, nullptr);
    CollectMagicBallsPopUp* popUp = waitShown<CollectMagicBallsPopUp>();
    ASSERT_NE(popUp, nullptr);
    waitClickable(*popUp);
    popUp->infoButton->onClick();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(popUp->hideStarted());
    EXPECT_TRUE(log.contains("logEvent MagicBalls\\tsubaction=(string)InfoButtonClick"));
}

TEST_F(MagicBallsScreensTest, TheEndShowsThePlaceItsStateAndItsGift) {
    struct Case {
        const char* name;
        std::optional<MagicBallsPlayerContainer> stored;
        const char* place;
        EndMagicBallsPopUpState state;
        std::int64_t unlimitedEnergy;
    };
    // The number of rivals with balls plus one is the place: with all eleven ahead, the last of
    // them on 50 balls, the player is twelfth. Places 1 to 3 end as Perfect and the others as
    // Normal. Without a league the place shown is 0, and the gift is the one-hour gift that
    // twelfth place gets too. Energy is in milliseconds, so 36'000'000 is ten hours.
    const Case cases[] = {
        {"no league", std::nullopt, "0", EndMagicBallsPopUpState::Normal, 3'600'000},
        {"first", test::leagueRows(11, 0), "1", EndMagicBallsPopUpState::Perfect, 36'000'000},
        {"third", test::leagueRows(11, 2), "3", EndMagicBallsPopUpState::Perfect, 10'800'000},
        {"fourth", test::leagueRows(11, 3), "4", EndMagicBallsPopUpState::Normal, 10'800'000},
        {"twelfth", test::leagueRows(11, 11), "12", EndMagicBallsPopUpState::Normal, 3'600'000},
    };
    for (const Case& c : cases) {
        MagicBallsEventManager::relogin();
        SecuredKeyValue::deleteKey(MagicBallsEventManager::kStorageKey);
        if (c.stored) {
            startedWith(*c.stored);
        } else {
            // Nothing may be written under the storage key in this case, so startedWith() cannot
            // be used.
            MagicBallsEventManager::Instance().init();
            loop.step(3);
        }
        int continuations = 0;
        EndMagicBallsPopUp* popUp = openEnd(&continuations);
        ASSERT_NE(popUp, nullptr) << c.name;
        EXPECT_EQ(popUp->playerItem->rateNumber->text(), c.place) << c.name;
        EXPECT_EQ(popUp->playerItem->playerTypeLayout->activeState(), "Highlighted") << c.name;
        EXPECT_EQ(popUp->eventEndState->activeState(), stateName(c.state)) << c.name;
        EXPECT_EQ(MagicBallsEventManager::Instance().getPrizeForPlace().unlimitedEnergy, c.unlimitedEnergy) << c.name;
        if (std::string(c.name) == "first") screenshot("magic_balls_end");
        popUp->hideInitiated();
        // The old pop-up has to be gone before the next case opens its own, or waitShown() could
        // find the old one.
        waitGone<EndMagicBallsPopUp>();
        EXPECT_EQ(continuations, 1) << c.name;
    }
}

// The second press comes in the same frame as the first, before any animation can have ended. The
// 30 frames after the first continuation give a second one time to show up if the press had
// started another run.
TEST_F(MagicBallsScreensTest, PressingCollectTwiceFliesOnceCreditsOnceAndGoesOnOnce) {
    startedWith(test::leagueRows(11, 0));
    int continuations = 0;
    EndMagicBallsPopUp* popUp = openEnd(&continuations);
    ASSERT_NE(popUp, nullptr);
    popUp->collectButton->onClick();
    popUp->collectButton->onClick();
    loop.stepUntil([&] { return continuations > 0; });
    loop.step(30);
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(BalancesManager::Instance().getBalance("supercharger").value(), 3);
    EXPECT_EQ(BalancesManager::Instance().getBalance("breakdown").value(), 2);
    EXPECT_EQ(shown<EndMagicBallsPopUp>(), nullptr);

    // openEnd() skips the route's check for a collected gift, so the pop-up does open again. Its
    // button must still let the flow go on, while the balance stays at 3.
    int again = 0;
    EndMagicBallsPopUp* second = openEnd(&again);
    ASSERT_NE(second, nullptr);
    second->collectButton->onClick();
    loop.stepUntil([&] { return again > 0; });
    EXPECT_EQ(BalancesManager::Instance().getBalance("supercharger").value(), 3) << "collected before";
}

// A league whose id and end the test sets.
class EndedLeague final : public MagicBallsEventManager {
public:
    // The plain manager answers 0 here, with which the route does not open, so the opening case
    // needs this override.
    std::int32_t getEventId() const override { return eventId; }
    bool isEventFinished() const override { return finished; }

    std::int32_t eventId = 3;
    bool finished = true;
};

TEST_F(MagicBallsScreensTest, TheEndRouteOpensOnlyForAFinishedEventWhoseGiftIsOwedAndNotCollected) {
    struct Case {
        const char* name;
        std::int32_t eventId;
        bool finished;
        bool collected;
        bool owed;
        bool opens;
    };
    // The first case meets all the conditions and opens. Each later one changes a single
    // condition, so a failure points at the check that is missing.
    const Case cases[] = {
        {"a finished event, its gift owed", 3, true, false, true, true},
        {"no event id, as in this build", 0, true, false, true, false},
        {"still running", 3, false, false, true, false},
        {"collected before", 3, true, true, true, false},
        {"no gift owed", 3, true, false, false, false},
    };
    for (const Case& c : cases) {
        // The flags are written before the league is constructed, because a manager reads them
        // once, when it is made.
        KeyValue::writeBool(MagicBallsEventManager::kRewardCollectedKey, c.collected);
        KeyValue::writeBool(MagicBallsEventManager::kShouldGetRewardKey, c.owed);
        EndedLeague league;
        league.eventId = c.eventId;
        league.finished = c.finished;
        MagicBallsEventManager::installForTests(&league);
        int continuations = 0;
        MiniRouteParams args;
        // The continuation has to run once in either case: after the pop-up hides if it opens, and
        // without a pop-up if it does not. Otherwise the flow that called the route would stop
        // here.
        EndMagicBallsRoute::miniRoute(board, args, [&continuations] { ++continuations; });
        if (c.opens) {
            EndMagicBallsPopUp* popUp = waitShown<EndMagicBallsPopUp>();
            ASSERT_NE(popUp, nullptr) << c.name;
            EXPECT_EQ(continuations, 0) << c.name;
            waitClickable(*popUp);
            popUp->hideInitiated();
            waitGone<EndMagicBallsPopUp>();
        } else {
            loop.step(10);
            EXPECT_EQ(shown<EndMagicBallsPopUp>(), nullptr) << c.name;
        }
        EXPECT_EQ(continuations, 1) << c.name;
        // The installed manager is a local of this loop pass, so it is taken out before it is
        // destroyed.
        MagicBallsEventManager::installForTests(nullptr);
    }
}

}  // namespace
}  // namespace bw
