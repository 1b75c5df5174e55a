/*
 * Builds a store row for a crystal pack and fills it with a pack's data. `create` lays out the
 * objects with empty texts and keeps references to the parts that change; `createRow` then writes
 * the amount, price and badge, and may be called again to show another pack. A click on the price
 * button passes the pack shown at that moment to the row's own signal.
 */
#include "screens/store/crystals_pop_up_one_row.h"

#include "core/resources/sprite_names.h"
#include "core/time/numbers_format.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "screens/store/store_parts.h"
#include "shell/widgets/widget_style.h"

namespace bw {

namespace {

// An empty result means no badge; other texts are in English and go through translation in
// `createRow`.
std::string_view offerText(CoinsPurchase::Offer offer) {
    switch (offer) {
        case CoinsPurchase::Offer::MostPopular:
            return "Most Popular";
        case CoinsPurchase::Offer::BestOffer:
            return "Best Offer";
        case CoinsPurchase::Offer::None:
            break;
    }
    return "";
}

}  // namespace

CrystalsPopUpOneRow& CrystalsPopUpOneRow::create(engine::GameObject& parent, std::string_view name) {
    using namespace store_parts;
    engine::GameObject& root = placeObject(std::string(name), parent, 0.0f, 0.0f);
    addSprite(root, "", kWidth, kHeight, render::Color::fromBytes(255, 244, 222), 1);
    auto* row = root.addComponent<CrystalsPopUpOneRow>();
    addSprite(placeObject("Icon", root, 0.0f, 40.0f), sprite_names::kPanelCrystals, 130, 130, render::Color::white(),
              3);
    row->crystalsQuantity =
        &addBoldLabel(placeObject("Quantity", root, 0.0f, -55.0f), "", 260, 48, render::Color::fromBytes(60, 90, 170));

    engine::GameObject& badge = placeObject("Offer", root, 0.0f, 145.0f);
    addSprite(badge, "", 250, 44, widget_style::kOfferBadge, 4);
    row->offerLabel = &addBoldLabel(placeObject("Label", badge, 0.0f, 0.0f), "", 236, 30, render::Color::white());
    row->offerTitle = &badge;

    engine::GameObject& buy = placeObject("Buy", root, 0.0f, -122.0f);
    ui::Sprite& face = addSprite(buy, "", 250, 76, widget_style::kGreenButton, 4);
    buy.addComponent<ui::Button>();
    auto* button = buy.addComponent<CandyButton>();
    button->buttonStyle = CandyButton::Style::TitleOnly;
    button->labelText = "";
    button->background = &face;
    button->label = &addBoldLabel(placeObject("Label", buy, 0.0f, 0.0f), "", 230, 40, render::Color::white());
    row->priceButton = button;
    return *row;
}

void CrystalsPopUpOneRow::createRow(const CoinsPurchase& pack) {
    // Stored because the click listener reads it at click time, so a refilled row raises its new
    // pack.
    purchaseInfo_ = pack;
    if (ui::Label* label = crystalsQuantity.get()) {
        label->setText(NumbersFormat::formatLongNumber(pack.getGift("").crystals));
    }
    if (CandyButton* button = priceButton.get()) {
        button->setButtonText(pack.product ? pack.product->price.text() : "");
        // Bound once per row: a second listener would raise the pack twice for one click.
        if (!isClickBound_) {
            isClickBound_ = true;
            // Holds a reference that is checked on each click instead of a bare `this`, as the row
            // may be gone by then.
            button->signalOnClick().addListener([self = engine::Ref<CrystalsPopUpOneRow>(this)] {
                CrystalsPopUpOneRow* row = self.get();
                if (row && row->purchaseInfo_) row->signalCoinsClick_.invoke(*row->purchaseInfo_);
            });
        }
    }
    const std::string_view offer = offerText(pack.offer);
    if (engine::GameObject* badge = offerTitle.get()) badge->setActive(!offer.empty());
    // Without an offer the old text stays, unseen, under the inactive badge.
    if (ui::Label* label = offerLabel.get(); label && !offer.empty()) label->setText(Translation::_(offer));
}

}  // namespace bw
