/*
 * Builds the daily-deal section of the shop over a headless renderer and checks what a player
 * would see: reward rows, price, countdown and pictures. The gift is written into the store's
 * product, the manager picks the current offer from it, and the section's init() copies that offer
 * into its widgets. The manager and the section do not follow later changes by themselves, so a
 * test that edits the gift has to restart the manager and then set up the section. The countdown
 * component is also tested alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "core/resources/sprite_names.h"
#include "game/economy/wallet/booster.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "screens/store/daily_deals_in_shop.h"
#include "screens/store/daily_deals_manager.h"
#include "shell/resources/global_icon_storage.h"
#include "support/economy/sales_fixture.h"
#include "support/render/drawn_pictures.h"

namespace bw {
namespace {

// 24 * 60 * 60 * 1000 milliseconds.
constexpr std::int64_t kDay = 86'400'000;

// The daily-deal section on a headless 540 x 960 screen.
class DailyDealsSectionTest : public test::SalesFixture {
protected:
    // The order matters: the renderer exists before the UI system that draws with it, the root
    // before the section placed under it, and the gift before the manager that reads it.
    DailyDealsSectionTest() {
        render::RendererOptions options;
        options.clearColor = render::Color::fromBytes(60, 120, 170);
        renderer =
            std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(540, 960), std::move(options));
        ui = std::make_unique<ui::UiSystem>(loop.engine, *renderer);
        root = engine::GameObject::create("UI Root");
        ui::addUiRoot(*root);
        // Day 0 of group 1 sells "daily_offer_2_3": 40 crystals, two boosters and 3 merge items.
        BonusGift& gift = store.products["p_5"].extraBenefits["daily_offer_2_3"];
        gift.crystals = 40;
        gift.balances.balances = {{"breakdown", 2}, {"supercharger", 1}};
        // A fourth reward on purpose. The crystals and two boosters already fill the three rows,
        // so this one must not appear.
        gift.mergeItems = {MergeItemBenefit("tool:1", 3, "main")};
        DailyDealsManager::Instance().init();
    }
    // The UI system was built over the renderer and the loop's engine, so it goes first, while
    // both still exist.
    ~DailyDealsSectionTest() override { ui.reset(); }

    // Adds a new section under the root and records the offers it asks to buy. The listener holds
    // `this`, so the section must not raise clicks after the fixture is gone.
    DailyDealsInShop& section() {
        DailyDealsInShop& shown = DailyDealsInShop::create(*root, "DailyDeals");
        shown.onBuyOutClick().addListener([this](const DailyOffer& offer) { clicks.push_back(offer.toString()); });
        return shown;
    }
    static bool shows(const engine::GameObject& object) { return object.activeInHierarchy(); }

    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<ui::UiSystem> ui;
    engine::GameObject* root = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(DailyDealsSectionTest, ThreeRowsShowTheCrystalsAndTwoBoostersWithTheCountdownAndPrice) {
    DailyDealsInShop& shown = section();
    shown.init();
    loop.step(3);
    ASSERT_TRUE(shows(shown.gameObject()));
    EXPECT_EQ(shown.offerTitle->text(), "Daily Deals");
    EXPECT_EQ(shown.buyOfferButton->label->text(), "$5.99");
    EXPECT_EQ(shown.offersCountLayout->activeState(), std::string("Three"));
    struct Row {
        DailyDealsRewardType type;
        const char* amount;
        const char* icon;
    };
    // The expected order is crystals first, then the boosters in the order the gift lists them.
    const std::vector<Row> rows = {{DailyDealsRewardType::Crystals, "40", "crystal"},
                                   {DailyDealsRewardType::Booster, "x2", "Breakdown"},
                                   {DailyDealsRewardType::Booster, "x1", "Supercharger"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        DailyDealsItem& row = *shown.items[i];
        EXPECT_TRUE(shows(row.gameObject()));
        EXPECT_EQ(row.rewardAmountLayout->activeState(), std::string(stateName(rows[i].type)));
        EXPECT_EQ(row.rewardAmountLabel->text(), rows[i].amount);
        EXPECT_EQ(row.rewardIcon->spriteName(), rows[i].icon);
    }
    EXPECT_TRUE(shown.offerTimer->isSet());
    EXPECT_EQ(shown.offerTimer->endTime(), BackendTime::deviceNextDayTime());
    EXPECT_FALSE(shown.offerTimer->timerLabel->text().empty());

    // BW_UI_SHOT_DIR chooses where the picture goes, with the system's temporary directory as the
    // fallback. The temporary path behind c_str() lives to the end of this statement, after its
    // text has been copied into `shot`.
    const std::filesystem::path shot =
        std::filesystem::path(std::getenv("BW_UI_SHOT_DIR") ? std::getenv("BW_UI_SHOT_DIR")
                                                            : std::filesystem::temp_directory_path().c_str()) /
        "daily_deals_section.png";
    ASSERT_TRUE(renderer->saveScreenshot(shot));

    // A second setup before the click: if init() added its button handler again, the one click
    // would be recorded twice.
    shown.init();
    shown.buyOfferButton->onClick();
    EXPECT_EQ(clicks, std::vector<std::string>{"daily_offer_2_3"}) << "one request per click however often set up";
}

TEST_F(DailyDealsSectionTest, FewerRewardsShowFewerRowsAndABoughtDealHidesTheSectionUntilTheNextDay) {
    BonusGift& gift = store.products["p_5"].extraBenefits["daily_offer_2_3"];
    // Empties the gift the constructor filled, so that unlimited energy is the only reward left.
    gift = BonusGift();
    gift.unlimitedEnergy = 2 * 3'600'000;
    // The constructor has already started a manager with the old gift. It has to be dropped so
    // that the new one picks up the edited gift.
    DailyDealsManager::relogin();
    DailyDealsManager::Instance().init();
    DailyDealsInShop& shown = section();
    shown.init();
    loop.step();
    EXPECT_EQ(shown.offersCountLayout->activeState(), std::string("One"));
    EXPECT_EQ(shown.items[0]->rewardAmountLayout->activeState(), std::string("UnlimitedEnergy"));
    EXPECT_FALSE(shows(shown.items[1]->gameObject()));

    DailyDealsManager::Instance().buyOffer();
    // The purchase goes to the manager, and the section shows it at its next init().
    shown.init();
    EXPECT_FALSE(shows(shown.gameObject())) << "bought: hidden";
    advance(kDay);
    // Setting up the section is enough to move to the new day's deal, since the test makes no call
    // to the manager after advancing the clock.
    shown.init();
    EXPECT_TRUE(shows(shown.gameObject())) << "the next device day";
    EXPECT_EQ(shown.offer()->toString(), "daily_offer_1_1");
}

// With the shipped icon storages each reward shows a picture the art program draws, not a placeholder.
TEST_F(DailyDealsSectionTest, EveryRewardTypeShowsADrawnPictureThroughTheShippedIconStorages) {
    // The template is registered before it is instantiated by name, and one step runs before the
    // storage is asked for.
    GlobalIconStorage::registerTemplates(loop.engine.templates());
    loop.engine.templates().instantiate(GlobalIconStorage::kTemplate);
    loop.step();
    ASSERT_NE(GlobalIconStorage::Instance(), nullptr);
    // The names of the pictures that really get drawn, against which the icon names are compared.
    const std::set<std::string> drawn = test::drawnPictures(BW_SOURCE_DATA_DIR);
    for (const DailyDealsRewardType type : {DailyDealsRewardType::Coins, DailyDealsRewardType::Crystals,
                                            DailyDealsRewardType::Energy, DailyDealsRewardType::UnlimitedEnergy}) {
        EXPECT_TRUE(drawn.contains(DailyDealsItem::getSprite(type))) << stateName(type);
    }
    // One row serves for the three boosters, as initBooster() replaces the icon of the call
    // before.
    DailyDealsItem& row = DailyDealsItem::create(*root, "Row", 0.0f, 0.0f);
    for (const Booster booster : {Booster::Breakdown, Booster::Supercharger, Booster::Duplicate}) {
        row.initBooster(boosterName(booster), 1);
        EXPECT_TRUE(drawn.contains(row.rewardIcon->spriteName())) << boosterName(booster);
    }

    BonusGift& gift = store.products["p_5"].extraBenefits["daily_offer_2_3"];
    gift = BonusGift();
    // With nothing else in the gift, the merge item takes the first row.
    gift.mergeItems = {MergeItemBenefit("tool:1", 3, "main")};
    DailyDealsManager::relogin();
    DailyDealsManager::Instance().init();
    DailyDealsInShop& shown = section();
    shown.init();
    const std::string itemPicture = shown.items[0]->rewardIcon->spriteName();
    EXPECT_NE(itemPicture, sprite_names::kMissingItem) << "the item's own picture";
    EXPECT_TRUE(drawn.contains(itemPicture)) << itemPicture;
}

TEST_F(DailyDealsSectionTest, TheCountdownRaisesItsTimeUpOncePerEndTime) {
    engine::GameObject* object = engine::GameObject::create("Timer", root);
    auto* label = object->addComponent<ui::Label>();
    label->setSize(300, 60);
    auto* timer = object->addComponent<BackwardTimer>();
    // The label is in place before startTimer(), because the first update comes within that call.
    timer->timerLabel = object->addComponent<CandyLabel>();
    int timeUps = 0;
    int updates = 0;
    timer->signalOnTimeUp.addListener([&] { ++timeUps; });
    timer->signalOnTimerUpdate.addListener([&] { ++updates; });
    loop.step();
    timer->startTimer(BackendTime::Now() + 2500);
    EXPECT_EQ(updates, 1) << "a new end time updates at once";
    timer->startTimer(timer->endTime());
    EXPECT_EQ(updates, 1) << "the same end time does nothing";
    // Runs the clock beyond the end time, which was set 2500 ms ahead, so the timer both ticks and
    // runs out.
    loop.step(4 * 60);
    EXPECT_EQ(timeUps, 1);
    EXPECT_GE(updates, 3);
    // An update by hand after the time is up must not raise the signal again.
    timer->updateTimer();
    EXPECT_EQ(timeUps, 1) << "once per end time";
    timer->stopTimer();
    EXPECT_FALSE(timer->isSet());
    // The number of ticks so far is not fixed, so the test compares with the count at the moment
    // of stopping.
    const int before = updates;
    loop.step(2 * 60);
    EXPECT_EQ(updates, before) << "a stopped timer does not tick";
}

}  // namespace
}  // namespace bw
