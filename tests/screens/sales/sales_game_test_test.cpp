#include "screens/sales/sales_game_test.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/engine/settings.h"
#include "screens/economy/sales/starter_pack_offers.h"
#include "screens/sales/sale_screens_fixture.h"

namespace bw {
namespace {

// Records what the widget draws; the buttons named in `press` report a press.
class RecordingCanvas final : public debug_gui::GameTestCanvas {
public:
    void label(const std::string& text) override { labels.push_back(text); }
    bool button(const std::string& text) override {
        buttons.push_back(text);
        return press.count(text) > 0;
    }
    void dropdown(const std::string& name, const std::string& current, const std::vector<std::string>& items,
                  const std::function<void(const std::string&)>& onChanged) override {
        dropdownName = name;
        dropdownCurrent = current;
        dropdownItems = items;
        if (choose && onChanged) onChanged(*choose);
    }
    void warning(const std::string& text) override { warnings.push_back(text); }
    void dialog(const std::string& title, const std::string& message, const std::string& ok) override {
        dialogs.push_back(title + "|" + message + "|" + ok);
    }
    std::string getString(const std::string& key) override { return strings[key]; }
    void setString(const std::string& key, const std::string& value) override { strings[key] = value; }

    void clearDrawing() {
        labels.clear();
        buttons.clear();
        warnings.clear();
        dropdownItems.clear();
    }

    std::vector<std::string> labels;
    std::vector<std::string> buttons;
    std::vector<std::string> warnings;
    std::vector<std::string> dialogs;
    std::string dropdownName;
    std::string dropdownCurrent;
    std::vector<std::string> dropdownItems;
    std::optional<std::string> choose;
    std::set<std::string> press;
    std::map<std::string, std::string> strings;
};

const std::string kDurationWarning =
    "The sale was unable to start with original duration. Starting with TEST_SALE_DURATION instead.";

class SalesGameTestTest : public test::SaleScreensFixture {
protected:
    SalesGameTest widget{[this] { ++reopened; }};
    RecordingCanvas canvas;
    int reopened = 0;
};

TEST_F(SalesGameTestTest, WithNoOfferItOffersTheRegisteredIdsAndKeepsTheChoice) {
    EXPECT_EQ(widget.getName(), "Sales");
    widget.drawWidget(canvas);
    EXPECT_EQ(canvas.labels, std::vector<std::string>{"No sale"});
    EXPECT_EQ(canvas.dropdownName, "Sale id");
    EXPECT_EQ(canvas.dropdownItems,
              (std::vector<std::string>{"NewStarterPack", "SuperStarterPack", "UltimateValueDeal"}));
    EXPECT_TRUE(canvas.buttons.empty()) << "no start before an id is chosen";

    canvas.clearDrawing();
    canvas.choose = "SuperStarterPack";
    widget.drawWidget(canvas);
    EXPECT_EQ(canvas.strings[SalesGameTest::kSaleIdKey], "SuperStarterPack");
    EXPECT_EQ(canvas.buttons, std::vector<std::string>{"Start Sale"});

    canvas.clearDrawing();
    canvas.choose.reset();
    widget.drawWidget(canvas);
    EXPECT_EQ(canvas.dropdownCurrent, "SuperStarterPack") << "read back from the developer tools' store";
    EXPECT_TRUE(canvas.warnings.empty());
}

TEST_F(SalesGameTestTest, StartingAnOfferBypassesItsConditionsAndOpensTheTownAnew) {
    services.level = 1;  // the starter pack's own condition does not hold
    canvas.strings[SalesGameTest::kSaleIdKey] = "SuperStarterPack";
    canvas.press = {"Start Sale"};
    const BackendTime started = now();
    widget.drawWidget(canvas);
    const SalePtr sale = engine().getActiveSaleById("SuperStarterPack");
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->endTime, started + 24 * kHour);
    EXPECT_EQ(reopened, 1);
    EXPECT_TRUE(widget.isSaleDurationOk());

    canvas.clearDrawing();
    canvas.press.clear();
    widget.drawWidget(canvas);
    ASSERT_EQ(canvas.labels.size(), 4u);
    EXPECT_EQ(canvas.labels[0], "Sale id: SuperStarterPack");
    EXPECT_EQ(canvas.labels[1], "Purchase id: p_5");
    EXPECT_EQ(canvas.labels[2].rfind("Purchase price: $", 0), 0u) << canvas.labels[2];
    EXPECT_EQ(canvas.labels[3], "Remaining time: 24h");
    EXPECT_EQ(canvas.buttons, std::vector<std::string>{"Cancel"});

    canvas.press = {"Cancel"};
    widget.drawWidget(canvas);
    EXPECT_FALSE(engine().getActiveSaleById("SuperStarterPack"));
}

TEST_F(SalesGameTestTest, AnUnknownIdShowsTheErrorDialogAndStartsNothing) {
    widget.startSaleById("NoSuchSale", canvas);
    EXPECT_EQ(canvas.dialogs,
              std::vector<std::string>{"Error|Sale with id not found: NoSuchSale Reason: Highest check is max.|OK"});
    EXPECT_TRUE(engine().getActiveSales().empty());
    EXPECT_EQ(reopened, 0);
}

#if BW_DEV_BUILD
TEST_F(SalesGameTestTest, AnOfferWithANegativeDurationRunsADayWithTheWarning) {
    struct SettingOff {
        ~SettingOff() { engine::Settings::set("dev.sales.dormantOffers", "off"); }
    } off;
    engine::Settings::set("dev.sales.dormantOffers", "on");
    SaleManager::relogin();
    engine().init();
    loop.step(2);
    // The travel offer lasts until its event's end, which has passed.
    services.events.push_back({"travel-world-paris", now() - 2 * kHour, now() - kHour, true});
    const BackendTime started = now();
    widget.startSaleById("TravelEventParisSale", canvas);
    const SalePtr sale = engine().getActiveSaleById("TravelEventParisSale");
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->endTime, started + SalesGameTest::TEST_SALE_DURATION);
    EXPECT_FALSE(widget.isSaleDurationOk());
    widget.drawWidget(canvas);
    EXPECT_EQ(canvas.warnings, std::vector<std::string>{kDurationWarning});

    canvas.clearDrawing();
    canvas.press = {"Cancel"};
    widget.drawWidget(canvas);
    EXPECT_TRUE(widget.isSaleDurationOk()) << "a cancel clears the warning";
}
#endif

}  // namespace
}  // namespace bw
