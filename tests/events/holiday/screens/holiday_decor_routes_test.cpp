/*
 * Checks the two routes for holiday decor: buying on a first choice, and choosing again on a later
 * edit. A route receives its params, a continuation, an opener that stands in for the real pop-up,
 * and a price function. The tests then act as the pop-up would, by calling selectCell(),
 * onApproveDecor() or onCancelDecor(), and look at the group's state, the stored ids and the
 * number of continuations. Which cells an edit offers depends on whether the holiday manager has
 * an active holiday.
 */
#include "events/holiday/screens/holiday_decor_routes.h"
#include "config/game_features.h"
#include "events/holiday/holiday_event_manager.h"
#include "screens/story/decor/decor_route_fixture.h"
#include "screens/story/tasks/task_manager.h"
#include "shell/popups/pop_up.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using Mode = PurchaseMode;

// A holiday task of the fixture: the default decor 10 and two paid holiday decors.
class HolidayDecorRoutesTest : public test::ChooseDecorRouteTest {
protected:
    // Gives the shared task holiday ids and prices, 40 for 1000 and 60 for 1001. The group starts
    // in s10, the look that a refused purchase has to bring back.
    HolidayDecorRoutesTest() {
        task->serverIds = std::vector<SerTask::Pair>{{"s10", 10}, {"s1000", 1000}, {"s1001", 1001}};
        task->paidDecorOrder = std::vector<std::int32_t>{1000, 1001};
        task->paidDecorPrices = std::vector<SerTask::PricePair>{{1000, 40}, {1001, 60}};
        group->state = "s10";
    }
    ChooseDecorRouteBase::Params params(TaskPricingMode mode) {
        ChooseDecorRouteBase::Params args;
        args.group = group;
        args.task = task;
        args.variants = variants;
        args.pricingMode = mode;
        args.worldTaskController = &controller;
        // Records the stored server ids in order and ignores the pricing mode, so the tests can
        // compare the whole list.
        args.saveStateCallback = [this](std::int32_t serverId, TaskPricingMode) { stored.push_back(serverId); };
        return args;
    }
    // Counts the openings and attaches the fixture's own pop-up to the route. The lambda keeps a
    // pointer to the fixture, which must outlive the route's use of it.
    HolidayDecorRouteBase::OpenPopUp opener() {
        return [this](ChooseDecorRouteBase& route) {
            ++opened;
            route.attachPopUp(&popup);
        };
    }
    // Reads the variants of the started route, so holiday has to be set first.
    std::vector<Mode> holidayModes() const {
        std::vector<Mode> result;
        for (const DecorVariantState& variant : holiday->args().decorVariants) result.push_back(variant.mode);
        return result;
    }

    // The task's listed holiday prices; nothing counts as paid.
    HolidayDecorRouteBase::HolidayPrice listedPrice() {
        return [this](const SerTask& priced, std::int32_t serverId, TaskPricingMode) {
            // ServerId_Done costs nothing; other ids get their price from the controller, which
            // answers 0 for the default decor 10.
            return serverId == SerTask::ServerId_Done ? 0 : controller.getPaidDecorPrice(priced, serverId);
        };
    }

    std::shared_ptr<ChooseDecorRouteBase> holiday;
    int opened = 0;
};

TEST_F(HolidayDecorRoutesTest, ANewChoiceOffersEveryPaidDecorAndARefusedPurchaseEndsWithThePreviousLook) {
    ASSERT_TRUE(TaskManager::isHolidayTask(*task));
    holiday = BuyHolidayDecorRoute::startBuyDecor(
        params(TaskPricingMode::FirstChoice), [this] { ++continuations; }, opener(), listedPrice());
    EXPECT_EQ(opened, 1);
    // The default decor is left out of a first choice, so cell 0 is s1000 and cell 1 is s1001.
    EXPECT_EQ(holidayModes(), (std::vector<Mode>{Mode::Holiday, Mode::Holiday}));
    EXPECT_EQ(holiday->buttonStates(), (std::vector<std::string>{"s1000", "s1001"}));
    EXPECT_EQ(holiday->getPriceForServerId(1001), 60) << "the task's holiday price";
    EXPECT_EQ(holiday->getPriceForServerId(10), 0) << "the default decor";
    EXPECT_FALSE(holiday->shouldHideCancelButton());

    // Selecting a cell changes the look in the town at once, as a preview, before anything is
    // approved or stored.
    holiday->selectCell(1, DecorAnimationStyle::ChooseDecorPreview);
    EXPECT_EQ(group->state, "s1001");
    // The price of 60 cannot be paid, so approving acts as a cancel: the look returns to s10, 10
    // is stored, the group is not saved and the flow goes on once.
    holiday->onApproveDecor();
    EXPECT_EQ(group->state, "s10") << "the currency never suffices";
    EXPECT_EQ(stored, std::vector<std::int32_t>{10});
    EXPECT_EQ(group->saves, 0);
    EXPECT_EQ(continuations, 1);
}

TEST_F(HolidayDecorRoutesTest, AnEditWithNothingBoughtOffersOnlyTheDefaultDecorWithoutApprove) {
    holiday = ChooseBoughtHolidayDecorRoute::startChooseBoughtDecor(
        params(TaskPricingMode::EditExisting), [this] { ++continuations; }, opener(), listedPrice());
    // No holiday is running and nothing was bought, which leaves the default as the single free
    // cell. There is nothing to approve, but the player can still leave.
    EXPECT_EQ(holidayModes(), std::vector<Mode>{Mode::Free});
    EXPECT_EQ(holiday->buttonStates(), std::vector<std::string>{"s10"});
    EXPECT_EQ(holiday->getPriceForServerId(10), 0);
    EXPECT_TRUE(holiday->shouldHideApproveButton());
    EXPECT_FALSE(holiday->shouldHideCancelButton());

    // Cancelling stores the current look, 10, and continues once.
    holiday->onCancelDecor();
    EXPECT_EQ(stored, std::vector<std::int32_t>{10});
    EXPECT_EQ(continuations, 1);
}

TEST_F(HolidayDecorRoutesTest, AnEditWhileTheHolidayRunsOffersEveryPaidDecorAtItsPrice) {
    ScopedFeatureSwitches on{FeatureSwitches{.holidayEventFeature = true}};
    HolidayEventManager::relogin();
    // A holiday that starts now, with the switch on, is active; the assertion below confirms this
    // before the route is built.
    HolidayEventManager::Instance().setHoliday(std::make_shared<TestSummerInfo>(BackendTime::BackendNow()));
    ASSERT_TRUE(HolidayEventManager::Instance().isHolidayActive());
    holiday = ChooseBoughtHolidayDecorRoute::startChooseBoughtDecor(
        params(TaskPricingMode::EditExisting), [this] { ++continuations; }, opener(), listedPrice());
    // The same edit now has three cells: the default stays free and comes first, followed by the
    // two paid ones in the task's order.
    EXPECT_EQ(holidayModes(), (std::vector<Mode>{Mode::Free, Mode::Holiday, Mode::Holiday}));
    EXPECT_EQ(holiday->buttonStates(), (std::vector<std::string>{"s10", "s1000", "s1001"}));
    EXPECT_EQ(holiday->getPriceForServerId(1000), 40);
    EXPECT_EQ(holiday->getPriceForServerId(10), 0);
    EXPECT_FALSE(holiday->shouldHideApproveButton()) << "the current look, the default 10, costs nothing";
    // The holiday sits in a singleton, so it is dropped here to keep it from reaching later tests.
    HolidayEventManager::relogin();
}

TEST_F(HolidayDecorRoutesTest, ARefusedPurchaseOutsideTheTownEndsWithTheCancelAlone) {
    ScopedFeatureSwitches on{FeatureSwitches{.holidayEventFeature = true}};
    HolidayEventManager::relogin();
    HolidayEventManager::Instance().setHoliday(std::make_shared<TestSummerInfo>(BackendTime::BackendNow()));
    holiday = BuyHolidayDecorRoute::startBuyDecor(
        params(TaskPricingMode::FirstChoice), [this] { ++continuations; }, opener(), listedPrice());
    // Cell 0 is s1000 at 40. With the holiday running the refusal ends as it does without one: the
    // look goes back to s10 and the flow continues once.
    holiday->selectCell(0, DecorAnimationStyle::ChooseDecorPreview);
    holiday->onApproveDecor();
    EXPECT_EQ(group->state, "s10");
    EXPECT_EQ(continuations, 1);
    EXPECT_FALSE(PopUp::isOpenPending()) << "no town: no currency pop-up";
    HolidayEventManager::relogin();
}

}  // namespace
}  // namespace bw
