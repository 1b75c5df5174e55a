/*
 * Opens, fills and lays out the pop-up that offers the larger crystal amount after a buy-out.
 * registerScene supplies the builder, which creates the widgets and stores them in the pop-up's
 * Refs, and must run before createPopUp opens the scene by name. createPopUp then calls init,
 * which writes the amount, price and discount into those widgets. A click on the buy button ends
 * in a signal; the purchase itself is up to the listener.
 */
#include "events/piggy/screens/piggy_bank_one_time_offer_pop_up.h"

#include "core/resources/sprite_names.h"
#include "core/time/numbers_format.h"
#include "core/translation/translation.h"
#include "events/piggy/piggy_event_manager.h"
#include "game/economy/wallet/product_id.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

const render::Color kDiscountPlate = render::Color::fromBytes(200, 40, 70);

}  // namespace

void PiggyBankSpecialOfferPopUp::createPopUp(GameScene* parent, Callback<PiggyBankSpecialOfferPopUp> callback) {
    PopUp::openPopUp<PiggyBankSpecialOfferPopUp>(parent, kScene,
                                                 [callback = std::move(callback)](PiggyBankSpecialOfferPopUp* popUp) {
                                                     // init comes first, so the callback receives a
                                                     // pop-up with its texts in place. When opening fails
                                                     // the callback still runs, with null, and has to
                                                     // cope with that.
                                                     if (popUp) popUp->init();
                                                     if (callback) callback(popUp);
                                                 });
}

void PiggyBankSpecialOfferPopUp::init() {
    const PiggyEventManager& piggy = PiggyEventManager::Instance();
    setTitle(Translation::_("Piggy Bank"));
    // A bank of 120 shows 162 and a full one of 200 shows 270.
    if (ui::Label* amount = crystalsAmountLabel.get())
        amount->setText(NumbersFormat::formatLongNumber(piggy.getCrystalsAmountForSpecialOffer()));
    if (CandyButton* buy = buyButton.get()) {
        // Without a known price the button keeps the "Buy" text given by the builder.
        if (const auto price = ProductId::priceById(ProductId::newPiggyBank)) buy->setButtonText(price->text());
    }
    if (ui::Label* discount = discountLabel.get()) {
        // The percentage needs the store's price of another product; without it the label stays
        // empty.
        if (const std::optional<std::int32_t> percent = piggy.getDiscountPercent())
            discount->setText(std::to_string(*percent) + "%");
    }
}

void PiggyBankSpecialOfferPopUp::onBuyClick() {
    // Clicks that arrive once the pop-up has begun to hide are dropped, so they cannot start a
    // purchase. The click does not close the pop-up; that is left to the listener.
    if (hideStarted()) return;
    signalBuySpecialOfferPiggyBankClick_.invoke();
}

void PiggyBankSpecialOfferPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, [](engine::GameObject& root) {
        auto* popUp = root.addComponent<PiggyBankSpecialOfferPopUp>();
        const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
        engine::GameObject& content = *frame.content;
        addPopUpText(content, "Text", 0.0f, 230.0f, 720, 120)
            .setText(Translation::_("A one-time offer: even more crystals for the same price!"));
        addBlock(placeObject("Icon", content, -190.0f, 40.0f), 150, 150, render::Color::white(), 4)
            .setSprite(std::string(sprite_names::kPanelCrystals));
        ui::Label& amount = addLabel(placeObject("Amount", content, 0.0f, 40.0f), "", 100, kPlainInk, 4);
        amount.setSize(280, 130);
        amount.setFont(render::FontFace::Bold);
        // Stored for init, which skips the amount when this Ref is empty.
        popUp->crystalsAmountLabel = &amount;
        engine::GameObject& badge = placeObject("Discount", content, 300.0f, 40.0f);
        addBlock(badge, 170, 90, kDiscountPlate, 5);
        ui::Label& discount = addLabel(placeObject("Label", badge, 0.0f, 0.0f), "", 50, render::Color::white(), 6);
        discount.setSize(160, 80);
        discount.setFont(render::FontFace::Bold);
        popUp->discountLabel = &discount;
        popUp->buyButton = &addPopUpButton(content, "Buy", 0.0f, -220.0f, Translation::_("Buy"));
        // The listener holds a Ref and not the bare pointer, so a click after the pop-up is
        // destroyed does nothing.
        const engine::Ref<PiggyBankSpecialOfferPopUp> self(popUp);
        popUp->buyButton->signalOnClick().addListener([self] {
            if (self) self->onBuyClick();
        });
    });
}

}  // namespace bw
