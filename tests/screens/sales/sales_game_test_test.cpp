/*
 * Exercises the developer widget that starts and cancels offers by hand. A recording host draws
 * the widget and returns each control as a line of text, while scripted choices and presses play
 * the user. The chosen id lives in the host's store, and the effect of a press is read from the
 * real sale engine.
 */
#include "screens/sales/sales_game_test.h"

#include <gtest/gtest.h>

#include "platform/engine/settings.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "screens/sales/sale_screens_fixture.h"
#include "support/debug_gui/recording_gui.h"

namespace bw {
namespace {

const std::string kDurationWarning =
    "The sale was unable to start with original duration. Starting with TEST_SALE_DURATION instead.";

class SalesGameTestTest : public test::SaleScreensFixture {
protected:
    // The widget is declared before the host because the host is built from a reference to it.
    // `reopened` counts the requests to open the town again.
    SalesGameTest widget{[this] { ++reopened; }};
    test::RecordingParent host{widget};
    int reopened = 0;
};

// The number after the list is the selected index: 0 is the "===" entry and 2 is SuperStarterPack.
// In the draw where the choice is made the line still shows 0, but the start button already
// appears and the id is stored; the next draw shows 2.
TEST_F(SalesGameTestTest, WithNoOfferItOffersTheRegisteredIdsAndKeepsTheChoice) {
    EXPECT_EQ(widget.getName(), "Sales");
    const std::string choice = "dropdown Sale id [===|NewStarterPack|SuperStarterPack|UltimateValueDeal] ";
    EXPECT_EQ(host.draw(), (std::vector<std::string>{"label No sale", choice + "0"}))
        << "no start before an id is chosen";

    host.recording.choose["Sale id"] = "SuperStarterPack";
    EXPECT_EQ(host.draw(), (std::vector<std::string>{"label No sale", choice + "0", "button Start Sale"}));
    EXPECT_EQ(host.store.strings[SalesGameTest::kSaleIdKey], "SuperStarterPack");

    EXPECT_EQ(host.draw(), (std::vector<std::string>{"label No sale", choice + "2", "button Start Sale"}))
        << "read back from the developer tools' store";
}

TEST_F(SalesGameTestTest, StartingAnOfferBypassesItsConditionsAndOpensTheTownAnew) {
    services.level = 1;  // the starter pack's own condition does not hold
    host.store.strings[SalesGameTest::kSaleIdKey] = "SuperStarterPack";
    host.recording.press = {"Start Sale"};
    const BackendTime started = now();
    host.draw();
    const SalePtr sale = engine().getActiveSaleById("SuperStarterPack");
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->endTime, started + 24 * kHour);
    EXPECT_EQ(reopened, 1);
    EXPECT_TRUE(widget.isSaleDurationOk());

    const std::vector<std::string> drawn = host.draw();
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0], "label Sale id: SuperStarterPack");
    EXPECT_EQ(drawn[1], "label Purchase id: p_5");
    // Finding the text at position 0 makes this a prefix check, so the amount itself is left open.
    EXPECT_EQ(drawn[2].rfind("label Purchase price: $", 0), 0u) << drawn[2];
    EXPECT_EQ(drawn[3], "label Remaining time: 24h");
    EXPECT_EQ(drawn[4], "button Cancel");

    host.recording.press = {"Cancel"};
    host.draw();
    EXPECT_FALSE(engine().getActiveSaleById("SuperStarterPack"));
}

// An unknown id ends in the dialog alone: no offer becomes active and the town is not opened
// again.
TEST_F(SalesGameTestTest, AnUnknownIdShowsTheErrorDialogAndStartsNothing) {
    widget.startSaleById("NoSuchSale");
    EXPECT_EQ(
        host.recording.lines,
        std::vector<std::string>{"dialog Error|Sale with id not found: NoSuchSale Reason: Highest check is max.|OK"});
    EXPECT_TRUE(engine().getActiveSales().empty());
    EXPECT_EQ(reopened, 0);
}

#if BW_DEV_BUILD
TEST_F(SalesGameTestTest, AnOfferWithANegativeDurationRunsADayWithTheWarning) {
    // The destructor turns the setting off even when an ASSERT leaves the test early, so later
    // tests are not affected.
    struct SettingOff {
        ~SettingOff() { engine::Settings::set("dev.sales.dormantOffers", "off"); }
    } off;
    engine::Settings::set("dev.sales.dormantOffers", "on");
    // The fixture has already started the engine with the setting as it was, so it is reset and
    // started again to take in the dormant offers.
    SaleManager::relogin();
    engine().init();
    loop.step(2);
    // The travel offer lasts until its event's end, which has passed.
    services.events.push_back({"travel-world-paris", now() - 2 * kHour, now() - kHour, true});
    const BackendTime started = now();
    // The event ended an hour ago, so the remaining time is negative, about -3'600'000 ms. The
    // widget then uses `TEST_SALE_DURATION` and keeps the warning until a cancel.
    widget.startSaleById("TravelEventParisSale");
    const SalePtr sale = engine().getActiveSaleById("TravelEventParisSale");
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->endTime, started + SalesGameTest::TEST_SALE_DURATION);
    EXPECT_FALSE(widget.isSaleDurationOk());
    EXPECT_EQ(host.draw().back(), "warning " + kDurationWarning);

    host.recording.press = {"Cancel"};
    host.draw();
    EXPECT_TRUE(widget.isSaleDurationOk()) << "a cancel clears the warning";
}
#endif

}  // namespace
}  // namespace bw
