/*
 * Builds a flash sale slot, shows one offer item in it and turns taps on its buttons into buy
 * requests. create makes the crystals, video and free buttons and the sold-out plate at one spot,
 * with a layout state for each. setOfferItem stores the item and picks the state. start joins the
 * buttons to onBuyClick, which checks stock and crystals and then signals the owner. The slot
 * itself takes no payment and does not lower the count; a new count arrives with another
 * setOfferItem call.
 */
#include "screens/store/flash_sale_item.h"

#include <string>

#include "core/resources/sprite_names.h"
#include "core/translation/translation.h"
#include "game/economy/wallet/crystals_manager.h"
#include "platform/engine/game_object.h"
#include "screens/economy/rewards/merge_item_prize_viewer.h"
#include "screens/store/store_parts.h"
#include "shell/scenes/game_scene.h"
#include "shell/widgets/widget_style.h"

namespace bw {

using namespace store_parts;

namespace {

constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 96;
// Shared by the three buttons and the sold-out plate, which can overlap because a layout state
// shows just one of them.
constexpr float kButtonY = -150.0f;

// A buy button: a coloured face, a main label and, for the paid styles, an icon beside the text.
CandyButton& addBuyButton(engine::GameObject& slot, const std::string& name, CandyButton::Style style,
                          std::string_view title, render::Color face, std::string_view icon) {
    engine::GameObject& object = placeObject(name, slot, 0.0f, kButtonY);
    ui::Sprite& background =
        widget_style::addFrame(object, sprite_names::kButtonFrame, kButtonWidth, kButtonHeight, face, 4);
    object.addComponent<ui::Button>();
    auto* button = object.addComponent<CandyButton>();
    // Set before isCoinsOnMainLabel is asked below, as the style decides whether the label starts
    // empty or with its title.
    button->buttonStyle = style;
    button->labelText = std::string(title);
    button->translateLabel = true;
    button->background = &background;
    // The amount styles draw their amount later, the others their title now; an icon sits left of the amount.
    const std::string text = button->isCoinsOnMainLabel() ? std::string() : Translation::_(title);
    // With an icon the text moves 30 to the right to leave room for it; without one it stays
    // centred.
    button->label = &addBoldLabel(placeObject("Label", object, icon.empty() ? 0.0f : 30.0f, 0.0f), text,
                                  kButtonWidth - 80, 44, render::Color::white());
    if (!icon.empty()) {
        button->hasRightIcon = true;
        button->rightIconPlace =
            &addSprite(placeObject("Icon", object, -70.0f, 0.0f), icon, 56, 56, render::Color::white(), 5);
    }
    return *button;
}

}  // namespace

// These names are the ids of the layout states built in create.
std::string_view stateName(FlashSaleItemMode mode) {
    switch (mode) {
        case FlashSaleItemMode::NormalCrystals:
            return "NormalCrystals";
        case FlashSaleItemMode::Video:
            return "Video";
        case FlashSaleItemMode::SoldOut:
            return "SoldOut";
        case FlashSaleItemMode::Free:
            return "Free";
    }
    return "";
}

// The returned slot has no offer yet: picture, count and crystals price stay blank until
// setOfferItem runs.
FlashSaleItem& FlashSaleItem::create(engine::GameObject& parent, std::string_view name) {
    engine::GameObject& slot = placeObject(std::string(name), parent, 0.0f, 0.0f);
    addSprite(slot, "", kWidth, kHeight, render::Color::fromBytes(255, 244, 222), 1);
    addSprite(placeObject("LogoBack", slot, 0.0f, 50.0f), "", 220, 220, render::Color::fromBytes(240, 222, 190), 2);
    auto* item = slot.addComponent<FlashSaleItem>();
    item->itemLogo = &addSprite(placeObject("Logo", slot, 0.0f, 50.0f), "", 190, 190, render::Color::white(), 3);
    item->leftItemsCount =
        &addBoldLabel(placeObject("Left", slot, -20.0f, 185.0f), "", 220, 36, render::Color::fromBytes(110, 70, 40));

    engine::GameObject& info = placeObject("Info", slot, 115.0f, 185.0f);
    addSprite(info, "", 50, 50, render::Color::fromBytes(90, 150, 220), 4);
    addBoldLabel(placeObject("Label", info, 0.0f, 0.0f), "i", 40, 34, render::Color::white());
    item->infoButton = info.addComponent<ui::Button>();

    item->purchaseButtonCrystals = &addBuyButton(slot, "Crystals", CandyButton::Style::CrystalsOnly, "",
                                                 widget_style::kBlueButton, sprite_names::kPanelCrystals);
    item->purchaseButtonVideo =
        &addBuyButton(slot, "Video", CandyButton::Style::TitleOnly, "Watch", widget_style::kPurpleButton, "");
    // Attached to the finished video button, and start listens to this object instead of the
    // button beneath it.
    item->rewardedVideoButton = &RewardedVideoButton::attach(*item->purchaseButtonVideo);
    item->purchaseButtonFree =
        &addBuyButton(slot, "Free", CandyButton::Style::TitleOnly, "Free", widget_style::kGreenButton, "");
    // A frame and a label without a button component, so the sold-out plate has nothing to click.
    engine::GameObject& soldOut = placeObject("SoldOut", slot, 0.0f, kButtonY);
    widget_style::addFrame(soldOut, sprite_names::kButtonFrame, kButtonWidth, kButtonHeight, widget_style::kGreyButton,
                           4);
    addBoldLabel(placeObject("Label", soldOut, 0.0f, 0.0f), Translation::_("Sold out"), kButtonWidth - 40, 40,
                 render::Color::white());

    auto* states = slot.addComponent<StateLayout>();
    // Makes a state that shows a single node. The four states together cover the four nodes, so
    // switching the state replaces one button or plate with another.
    const auto variant = [](FlashSaleItemMode mode, engine::GameObject& shown) {
        StateLayoutVariant state;
        state.id = std::string(stateName(mode));
        state.visibleNodes.push_back({&shown});
        return state;
    };
    states->variants = {variant(Mode::NormalCrystals, item->purchaseButtonCrystals->gameObject()),
                        variant(Mode::Video, item->purchaseButtonVideo->gameObject()), variant(Mode::SoldOut, soldOut),
                        variant(Mode::Free, item->purchaseButtonFree->gameObject())};
    // The variants were assigned directly, so the cache is rebuilt once the full list is in place.
    states->rebuildCache();
    item->layout = states;
    return *item;
}

void FlashSaleItem::start() {
    // The listeners hold a reference that is checked at the click instead of a bare this, so a
    // click that arrives after the slot is gone does nothing.
    const engine::Ref<FlashSaleItem> self(this);
    const auto buy = [self] {
        if (FlashSaleItem* live = self.get()) live->onBuyClick();
    };
    for (CandyButton* button : {purchaseButtonCrystals.get(), purchaseButtonFree.get()}) {
        if (button) button->signalOnClick().addListener(buy);
    }
    // Listens to the video helper's own signal: a raw click on the button would ask to buy even
    // while no video is ready.
    if (RewardedVideoButton* video = rewardedVideoButton.get()) video->signalOnClick.addListener(buy);
}

// Can be called again on the same slot when the offer changes; the picture, count and state are
// then replaced while the listeners stay.
void FlashSaleItem::setOfferItem(const MergeOfferItem& item) {
    activeItem_ = item;
    StateLayout* states = layout.get();
    // Stock is tested before currency, so a free item with 0 left shows as sold out and not as
    // free.
    if (item.itemQuantity.amount == 0) {
        if (states) states->setState(Mode::SoldOut);
    } else if (item.currency == MergeOfferCurrency::Free) {
        if (states) states->setState(Mode::Free);
    } else if (item.currency == MergeOfferCurrency::Video) {
        if (states) states->setState(Mode::Video);
    } else if (item.currency == MergeOfferCurrency::Crystals) {
        if (states) states->setState(Mode::NormalCrystals);
        // The crystals button is the one with an amount on its label; the video and free buttons
        // keep the titles given in create.
        if (CandyButton* crystals = purchaseButtonCrystals.get()) crystals->setCoinsQuantity(item.price);
    }
    // Kept so that the info button's item is at hand without another lookup from the offer.
    infoItem_ = item.itemQuantity.item();
    if (ui::Sprite* logo = itemLogo.get()) {
        logo->setSprite(MergeItemPrizeViewer::pictureOf(item.itemQuantity.mergeItemSerializationId));
    }
    if (ui::Label* left = leftItemsCount.get()) {
        left->setText(Translation::_("{count} left", {{"count", std::to_string(item.itemQuantity.amount)}}));
    }
}

// Works from the stored item and not from the visible button. With 0 left it shows a toast and
// stops, whatever the currency.
void FlashSaleItem::onBuyClick() {
    if (activeItem_.itemQuantity.amount == 0) {
        if (GameScene* scene = GameScene::activeScene()) scene->showToast(Translation::_("The item is out of stock."));
        return;
    }
    switch (activeItem_.currency) {
        case MergeOfferCurrency::Crystals:
            // Just a check of the balance; no crystals are taken here. With a price of 50 and too
            // few crystals the owner hears the currency signal and no buy request is sent.
            if (!CrystalsManager::Instance().isEnoughCrystals(activeItem_.price)) {
                signalOnNotEnoughCurrency_.invoke(MergeOfferCurrency::Crystals);
                return;
            }
            signalOnClick_.invoke(this);
            return;
        case MergeOfferCurrency::Video:
        // There is no balance to check for these two, so the request goes straight to the owner.
        case MergeOfferCurrency::Free:
            signalOnClick_.invoke(this);
            return;
    }
}

}  // namespace bw
