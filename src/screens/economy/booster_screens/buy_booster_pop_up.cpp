/*
 * Builds and runs a pop-up that offers packs of one booster for crystals. registerScene ties the
 * builder to the scene name that createPopUp opens; once open, init fills the title, the
 * description and one row per pack. A click travels from the price button to the row's signal,
 * then to onPackClick, which hides the pop-up and raises the pop-up's own signal. Nothing is paid
 * for here: listeners receive the picked product and take it from there.
 */
#include "screens/economy/booster_screens/buy_booster_pop_up.h"

#include "core/resources/sprite_names.h"
#include "core/time/numbers_format.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "screens/economy/currency_views/pop_up_purchase_item.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

constexpr float kIconY = 225.0f;
constexpr int kIconSize = 220;
constexpr float kDescriptionY = 45.0f;
constexpr float kFirstRowY = -130.0f;
constexpr float kRowSpacing = 190.0f;
constexpr int kRowIconSize = 120;
constexpr int kPriceIconSize = 56;

const render::Color kRowPlate = render::Color::fromBytes(246, 232, 206);

BoosterPopUpOneRow& buildRow(engine::GameObject& parent, float y) {
    engine::GameObject& object = placeObject("Row", parent, 0.0f, y);
    addBlock(object, 760, 170, kRowPlate, 1);
    auto* row = object.addComponent<BoosterPopUpOneRow>();
    row->icon =
        &addBlock(placeObject("Icon", object, -290.0f, 0.0f), kRowIconSize, kRowIconSize, render::Color::white(), 2);
    row->quantityLabel = &addPopUpText(object, "Quantity", -130.0f, 0.0f, 160, 70);
    // The text stays empty until createRow writes the price.
    CandyButton& price = addPopUpButton(object, "Price", 160.0f, 0.0f, "");
    engine::GameObject& crystal = placeObject("Crystal", price.gameObject(), -110.0f, 0.0f);
    addBlock(crystal, kPriceIconSize, kPriceIconSize, render::Color::white(), 8)
        .setSprite(sprite_names::kPanelCrystals);
    row->priceButton = &price;
    return *row;
}

void buildBuyBoosterPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<BuyBoosterPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    popUp->boosterIcon =
        &addBlock(placeObject("BoosterIcon", content, 0.0f, kIconY), kIconSize, kIconSize, render::Color::white(), 2);
    popUp->descriptionLabel = &addPopUpText(content, "Description", 0.0f, kDescriptionY, 720, 120);
    for (std::size_t i = 0; i < BuyBoosterPopUp::kRows; ++i) {
        // Rows go downwards from the first: with two rows, y is -130 and then -320.
        popUp->rows.emplace_back(&buildRow(content, kFirstRowY - static_cast<float>(i) * kRowSpacing));
    }
}

}  // namespace

// Meant to be called once per row, since each call adds another click listener to the price
// button.
void BoosterPopUpOneRow::createRow(const BoosterPurchase& pack) {
    product_ = pack.product;
    if (ui::Label* label = quantityLabel.get()) label->setText("x" + std::to_string(pack.boosterQuantity));
    if (ui::Sprite* picture = icon.get()) picture->setSprite(boosterSpriteName(pack.boosterInfo.booster));
    if (CandyButton* button = priceButton.get()) {
        // A pack without a product shows a price of 0, and the listener below raises nothing for
        // it.
        button->setButtonText(NumbersFormat::formatLongNumber(product_ ? product_->crystalsPrice : 0));
        button->signalOnClick().addListener([self = engine::Ref<BoosterPopUpOneRow>(this)] {
            // The product is read from the row at the time of the click, and the Ref is tested
            // first in case the row is gone.
            if (BoosterPopUpOneRow* row = self.get(); row != nullptr && row->product_) {
                row->signalBoosterClick_.invoke(row->product_);
            }
        });
    }
}

void BuyBoosterPopUp::createPopUp(GameScene* parent, Booster booster, Callback<BuyBoosterPopUp> callback) {
    openPopUp<BuyBoosterPopUp>(parent, kScene, [booster, callback = std::move(callback)](BuyBoosterPopUp* popUp) {
        // init runs before the callback, so the caller gets a filled pop-up. The callback also
        // runs when popUp is null, so it has to test its argument.
        if (popUp) popUp->init(booster);
        if (callback) callback(popUp);
    });
}

void BuyBoosterPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildBuyBoosterPopUp);
}

void BuyBoosterPopUp::init(Booster booster) {
    booster_ = booster;
    if (ui::Sprite* icon = boosterIcon.get()) icon->setSprite(boosterSpriteName(booster));
    BoosterManager& manager = BoosterManager::Instance();
    setTitle(manager.getBoosterDescription(booster).title.value_or(""));
    const std::vector<BoosterPurchase>& packs = manager.getBoosterPrice(booster);
    // The description is taken from the first pack; with no packs the label keeps the text it had.
    if (ui::Label* label = descriptionLabel.get(); label != nullptr && !packs.empty()) {
        label->setText(packs.front().boosterInfo.description.value_or(""));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        BoosterPopUpOneRow* row = rows[i].get();
        if (row == nullptr) continue;
        // Rows without a pack are hidden: one pack with two rows shows row 0 and hides row 1.
        // Packs beyond the number of rows are not shown.
        row->gameObject().setActive(i < packs.size());
        if (i >= packs.size()) continue;
        row->createRow(packs[i]);
        row->signalBoosterClick().addListener([self = engine::Ref<BuyBoosterPopUp>(this)](auto product) {
            if (BuyBoosterPopUp* popUp = self.get()) popUp->onPackClick(product);
        });
    }
}

void BuyBoosterPopUp::onPackClick(const std::shared_ptr<const InnerProduct>& product) {
    // Once hiding has started, further picks are dropped, so quick clicks on both rows don't raise
    // two packs.
    if (hideStarted()) return;
    // Hiding starts before the signal, so a listener that opens something else finds this pop-up
    // already on its way out.
    hide();
    signalBoosterClick_.invoke(product);
}

}  // namespace bw
