/*
 * Builds the scene of the energy offers and fills it for one of two states. Both state plates are
 * built into the same scene, and the state layout switches between them, so one scene serves both
 * offers. showPopUp carries the sale and the state to init, which selects the plate and the title,
 * binds the button and writes the amounts.
 */
#include "screens/sales/energy_sale_pop_up.h"

#include "core/translation/translation.h"
#include "platform/engine/scene_manager.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

using State = EnergySalePopUp::EnergySaleState;

constexpr float kTitleY = 330.0f;
// Shared by both state plates: they lie on the same spot, as one is meant to show at a time.
constexpr float kStateY = 170.0f;
constexpr float kCrystalsY = 20.0f;
constexpr float kEnergyY = -130.0f;
constexpr float kBuyY = -330.0f;

// Builds a plate with an icon and an empty amount label, and returns the label so that the builder
// can store it for init to fill.
ui::Label& addAmountRow(engine::GameObject& content, const char* name, float y, std::string_view icon) {
    engine::GameObject& row = placeObject(name, content, 0.0f, y);
    addBlock(row, 560, 130, sale_widgets::kPlate, 2);
    sale_widgets::addPicture(row, "Icon", -180.0f, 0.0f, 110, icon);
    return sale_widgets::addText(row, "Amount", 60.0f, 0.0f, 320, 100, 60);
}

void addSign(engine::GameObject& plate, const std::string& text) {
    ui::Label& sign = sale_widgets::addText(plate, "Sign", 0.0f, 0.0f, 280, 60, 40);
    sign.setFont(render::FontFace::Bold);
    sign.setColor(render::Color::white());
    sign.setText(text);
}

void buildEnergySalePopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<EnergySalePopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    ui::Label& title = sale_widgets::addText(content, "PopUpTitle", 0.0f, kTitleY, 720, 90, 60);
    title.setFont(render::FontFace::Bold);
    popUp->popUpTitle = &title;
    engine::GameObject& flash = placeObject("FlashSale", content, 0.0f, kStateY);
    addBlock(flash, 300, 70, sale_widgets::kTimerPlate, 2);
    // The sign's text is translated while the scene is built, unlike the title, which init sets
    // once it knows the state.
    addSign(flash, Translation::_("Flash Sale"));
    engine::GameObject& super = placeObject("SuperEnergy", content, 0.0f, kStateY);
    addBlock(super, 300, 70, sale_widgets::kBadge, 2);
    addSign(super, Translation::_("Super Sale"));
    // Each state lists the one plate that belongs to it. The names come from stateName, so the
    // layout and the enum share a single source of names.
    popUp->stateLayout = &sale_widgets::addStates(content, {{std::string(stateName(State::FlashSale)), {&flash}},
                                                            {std::string(stateName(State::SuperEnergy)), {&super}}});
    popUp->crystalsLabel = &addAmountRow(content, "Crystals", kCrystalsY, "panel_icons/crystals");
    popUp->unlimitedEnergyLabel = &addAmountRow(content, "Energy", kEnergyY, "panel_icons/energy");
    popUp->buyButton = &addPopUpButton(content, "BuyButton", 0.0f, kBuyY, "");
}

}  // namespace

// Anything other than FlashSale gets the second name, so a new enum value would need its own case
// here, in the builder's list of states and in the title chosen by init.
std::string_view stateName(EnergySalePopUp::EnergySaleState state) {
    return state == State::FlashSale ? "FlashSale" : "SuperEnergy";
}

void EnergySalePopUp::showPopUp(GameScene* parent, const SalePtr& sale, EnergySaleState state,
                                OfferPopUpCallbacks callbacks) {
    // The sale and the state are captured by copy, so neither depends on the caller's arguments
    // when the pop-up is filled.
    showOfferPopUp<EnergySalePopUp>(parent, kScene, std::move(callbacks),
                                    [sale, state](EnergySalePopUp& popUp) { popUp.init(sale, state); });
}

void EnergySalePopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildEnergySalePopUp);
}

void EnergySalePopUp::init(const SalePtr& shown, EnergySaleState state) {
    // The sale is kept before purchaseInfo is asked for, as that call is not given it.
    keepSale(shown);
    if (StateLayout* layout = stateLayout.get()) layout->setState(state);
    if (ui::Label* title = popUpTitle.get()) {
        // The state picks the text first and the chosen text is then translated: FlashSale gives
        // "Energy Flash Sale", SuperEnergy gives "Super Energy Sale".
        title->setText(Translation::_(state == State::FlashSale ? "Energy Flash Sale" : "Super Energy Sale"));
    }
    bindBuyButton(buyButton.get(), RefererCategory::EnergySale);
    const std::optional<SalePurchaseInfo> info = purchaseInfo();
    // Without purchase info both amounts fall back to 0, so the labels are still written.
    const std::int64_t crystals = info ? info->saleBenefit.crystals : 0;
    const std::int64_t energy = info ? info->saleBenefit.energy : 0;
    if (ui::Label* label = crystalsLabel.get()) label->setText(plainNumber(crystals));
    if (ui::Label* label = unlimitedEnergyLabel.get()) label->setText(plainNumber(energy));
}

}  // namespace bw
