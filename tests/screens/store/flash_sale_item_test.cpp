/*
 * Places flash-sale slots on a headless screen and checks that a click asks to buy only when the
 * slot has stock and the player can pay. The fixture's slot helper builds a slot under a shared
 * root and wires its two signals into vectors, so a test clicks and then compares what was
 * collected. The balance lives in the player record, and each change to it is followed by
 * notifyPlayerUpdated before the next click.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/economy/wallet/crystals_manager.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_system.h"
#include "screens/store/flash_sale_item.h"
#include "support/economy/economy_fixture.h"

namespace bw {
namespace {

MergeOfferItem offerItem(const std::string& id, std::int32_t amount, std::int32_t price, MergeOfferCurrency currency) {
    MergeOfferItem item;
    item.itemQuantity = MergeItemQuantity(id, amount);
    item.price = price;
    item.currency = currency;
    item.tableId = "main";
    return item;
}

// Flash-sale slots on a headless 540 x 960 screen, over a record holding 14 crystals.
class FlashSaleItemTest : public test::EconomyFixture {
protected:
    // The UI system takes the renderer by reference, so the renderer is built first. The root
    // object exists before addUiRoot turns it into the place where slots are parented.
    FlashSaleItemTest() {
        render::RendererOptions options;
        options.clearColor = render::Color::fromBytes(60, 120, 170);
        renderer =
            std::make_unique<render::Renderer>(std::make_unique<render::HeadlessBackend>(540, 960), std::move(options));
        ui = std::make_unique<ui::UiSystem>(loop.engine, *renderer);
        root = engine::GameObject::create("UI Root");
        ui::addUiRoot(*root);
        CrystalsManager::Instance().init();
        record().coreData->crystals = 14;
        queue.api.notifyPlayerUpdated();
    }
    // Members are destroyed in reverse order of declaration, so without this reset the two vectors
    // would go before the UI system. Resetting it here ends it while the whole fixture still
    // exists.
    ~FlashSaleItemTest() override { ui.reset(); }

    // The listeners capture the fixture and append to its vectors, so one slot's clicks land in
    // the same list as another's, in click order. Connect nothing that outlives the fixture.
    FlashSaleItem& slot(const std::string& name, float x, float y, const MergeOfferItem& item) {
        FlashSaleItem& shown = FlashSaleItem::create(*root, name);
        shown.gameObject().transform().setLocalPosition({x, y, 0.0f});
        shown.setOfferItem(item);
        shown.signalOnClick().addListener([this](FlashSaleItem* clicked) { clicks.push_back(clicked); });
        shown.signalOnNotEnoughCurrency().addListener(
            [this](MergeOfferCurrency currency) { notEnough.push_back(currency); });
        return shown;
    }
    // A button also counts as hidden when only one of its parents is switched off, since
    // activeInHierarchy looks at the whole chain.
    static bool shows(engine::Ref<CandyButton>& button) { return button->gameObject().activeInHierarchy(); }

    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<ui::UiSystem> ui;
    engine::GameObject* root = nullptr;
    std::vector<FlashSaleItem*> clicks;
    std::vector<MergeOfferCurrency> notEnough;
};

TEST_F(FlashSaleItemTest, EachSlotShowsItsStateAndAsksToBuyOnlyWhatThePlayerCanPay) {
    // Offsets of 170 and 250 either side of the centre put one slot in each quadrant, so the
    // screenshot shows all four.
    FlashSaleItem& crystals = slot("Crystals", -170, 250, offerItem("tool:2", 7, 15, MergeOfferCurrency::Crystals));
    FlashSaleItem& video = slot("Video", 170, 250, offerItem("tool:0", 5, 1, MergeOfferCurrency::Video));
    FlashSaleItem& free = slot("Free", -170, -250, offerItem("tool:1", 6, 1, MergeOfferCurrency::Free));
    // An amount of 0 decides the mode before the currency does: this item is priced in crystals,
    // yet SoldOut is expected below.
    FlashSaleItem& soldOut = slot("SoldOut", 170, -250, offerItem("tool:3", 0, 20, MergeOfferCurrency::Crystals));
    loop.step(3);

    struct Expected {
        FlashSaleItem* slot;
        FlashSaleItemMode mode;
        const char* left;
    };
    for (const Expected& e :
         {Expected{&crystals, FlashSaleItemMode::NormalCrystals, "7 left"},
          Expected{&video, FlashSaleItemMode::Video, "5 left"}, Expected{&free, FlashSaleItemMode::Free, "6 left"},
          Expected{&soldOut, FlashSaleItemMode::SoldOut, "0 left"}}) {
        SCOPED_TRACE(e.left);
        EXPECT_EQ(e.slot->layout->activeState(), std::string(stateName(e.mode)));
        EXPECT_EQ(e.slot->leftItemsCount->text(), e.left);
        // For the sold-out slot all three comparisons expect false, so it must show no purchase
        // button of any kind.
        EXPECT_EQ(shows(e.slot->purchaseButtonCrystals), e.mode == FlashSaleItemMode::NormalCrystals);
        EXPECT_EQ(shows(e.slot->purchaseButtonVideo), e.mode == FlashSaleItemMode::Video);
        EXPECT_EQ(shows(e.slot->purchaseButtonFree), e.mode == FlashSaleItemMode::Free);
        EXPECT_EQ(e.slot->infoItem(), e.slot->activeItem().itemQuantity.item());
    }
    EXPECT_EQ(crystals.purchaseButtonCrystals->label->text(), "15");

    // The pointer from temp_directory_path().c_str() is valid only until the end of this full
    // expression, by which time the path has copied its characters.
    const std::filesystem::path shot =
        std::filesystem::path(std::getenv("BW_UI_SHOT_DIR") ? std::getenv("BW_UI_SHOT_DIR")
                                                            : std::filesystem::temp_directory_path().c_str()) /
        "flash_sale_slots.png";
    ASSERT_TRUE(renderer->saveScreenshot(shot));

    crystals.purchaseButtonCrystals->onClick();
    EXPECT_TRUE(clicks.empty()) << "14 crystals do not pay 15";
    EXPECT_EQ(notEnough, std::vector<MergeOfferCurrency>{MergeOfferCurrency::Crystals});
    // Exactly the price is enough: 14 against 15 was refused above, and 15 against 15 goes
    // through.
    record().coreData->crystals = 15;
    queue.api.notifyPlayerUpdated();
    crystals.purchaseButtonCrystals->onClick();
    free.purchaseButtonFree->onClick();
    video.purchaseButtonVideo->onClick();
    // The sold-out slot shows no button, so its handler is called directly.
    soldOut.onBuyClick();
    EXPECT_EQ(clicks, (std::vector<FlashSaleItem*>{&crystals, &free, &video})) << "a sold-out slot buys nothing";
    // The count is still 1, so the sold-out slot did not report a shortage either, although its
    // price of 20 is above the 15 crystals held.
    EXPECT_EQ(notEnough.size(), 1u);
}

TEST_F(FlashSaleItemTest, AFreeItemIsAskedForWhateverTheBalance) {
    // The balance is emptied before the slot is made, so the slot has seen no other balance than 0
    // in its lifetime.
    record().coreData->crystals = 0;
    queue.api.notifyPlayerUpdated();
    FlashSaleItem& free = slot("Free", 0, 0, offerItem("tool:1", 1, 0, MergeOfferCurrency::Free));
    loop.step();
    free.onBuyClick();
    EXPECT_EQ(clicks, std::vector<FlashSaleItem*>{&free});
    EXPECT_TRUE(notEnough.empty());
}

}  // namespace
}  // namespace bw
