#include "screens/economy/currency_views/coins_pop_up_one_row.h"

#include "core/resources/sprite_names.h"
#include "core/time/numbers_format.h"
#include "platform/ui/button.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/widget_style.h"

namespace bw {

namespace {

const render::Color kRowPlate = render::Color::fromBytes(255, 244, 222);
const render::Color kBuyGreen = widget_style::kGreenButton;
const render::Color kBuyBlue = widget_style::kBlueButton;
const render::Color kOfferRed = widget_style::kOfferBadge;
constexpr int kButtonWidth = 220;
constexpr int kButtonHeight = 80;

CandyButton& addBuyButton(engine::GameObject& parent, const char* name, float x, float y, render::Color color) {
    engine::GameObject& object = placeObject(name, parent, x, y);
    ui::Sprite& face = addBlock(object, kButtonWidth, kButtonHeight, color, 3);
    object.addComponent<ui::Button>();
    auto* button = object.addComponent<CandyButton>();
    button->buttonStyle = CandyButton::Style::TitleOnly;
    button->labelText = "";
    button->background = &face;
    ui::Label& label = addLabel(placeObject("Label", object, 0.0f, 0.0f), "", 38, render::Color::white(), 4);
    label.setFont(render::FontFace::Bold);
    label.setSize(kButtonWidth - 20, 48);
    button->label = &label;
    return *button;
}

}  // namespace

CoinsPopUpOneRow& CoinsPopUpOneRow::create(engine::GameObject& parent, std::string_view name, float x, float y) {
    engine::GameObject& root = placeObject(std::string(name), parent, x, y);
    addBlock(root, kWidth, kHeight, kRowPlate, 1);
    auto* row = root.addComponent<CoinsPopUpOneRow>();
    row->coinsPackIcon = &addBlock(placeObject("Icon", root, -300.0f, 20.0f), 120, 120, render::Color::white(), 2);
    row->coinsPackIcon->setSprite(sprite_names::kPanelCoins);
    ui::Label& coins = addLabel(placeObject("Coins", root, -300.0f, -75.0f), "", 40, kPlainInk, 2);
    coins.setFont(render::FontFace::Bold);
    coins.setSize(150, 52);
    row->coinsQuantity = &coins;
    row->boosterPanel = &CoinsPacksBoosterPanel::create(root, -62.0f, 0.0f);

    engine::GameObject& badge = placeObject("Offer", root, -240.0f, kHeight / 2.0f - 4.0f);
    addBlock(badge, 230, 42, kOfferRed, 3);
    ui::Label& offer = addLabel(placeObject("Label", badge, 0.0f, 0.0f), "", 28, render::Color::white(), 4);
    offer.setSize(216, 36);
    row->offerLabel = &offer;
    row->offerTitle = &badge;
    badge.setActive(false);

    row->priceButton = &addBuyButton(root, "RealMoney", 240.0f, 0.0f, kBuyGreen);
    CandyButton& crystals = addBuyButton(root, "Crystals", 240.0f, 0.0f, kBuyBlue);
    engine::GameObject& icon = placeObject("Crystal", crystals.gameObject(), -78.0f, 0.0f);
    addBlock(icon, 52, 52, render::Color::white(), 5).setSprite(sprite_names::kPanelCrystals);
    crystals.label->transform().setLocalPosition({24.0f, 0.0f, 0.0f});
    crystals.label->setSize(kButtonWidth - 90, 48);
    row->crystalsButton = &crystals;
    return *row;
}

void CoinsPopUpOneRow::createRow(std::shared_ptr<const InnerProduct> product) {
    innerCoins_ = std::move(product);
    activateCorrectButton(false);
    // A gift carries no coins.
    if (ui::Label* label = coinsQuantity.get()) label->setText(NumbersFormat::formatLongNumber(0));
    CandyButton* button = crystalsButton.get();
    if (button == nullptr) return;
    button->setButtonText(NumbersFormat::formatLongNumber(innerCoins_ ? innerCoins_->crystalsPrice : 0));
    if (isClickBound_) return;
    isClickBound_ = true;
    button->signalOnClick().addListener([self = engine::Ref<CoinsPopUpOneRow>(this)] {
        CoinsPopUpOneRow* row = self.get();
        if (row != nullptr && row->innerCoins_) row->signalOnInnerCoinsClick_.invoke(row->innerCoins_);
    });
}

void CoinsPopUpOneRow::activateCorrectButton(bool forRealMoney) {
    if (CandyButton* money = priceButton.get()) money->gameObject().setActive(forRealMoney);
    if (CandyButton* crystals = crystalsButton.get()) crystals->gameObject().setActive(!forRealMoney);
}

}  // namespace bw
