/*
 * Builds and fills the pop-ups of the decoration offers. One builder template lays out the scenes,
 * and registerScenes ties each scene name to the class, picture and reward icon it is built with.
 * When a pop-up is shown, DecorSalePopUp::init does the shared work and leaves the title and the
 * reward to virtual methods. The reward amount is written there, not by the builder.
 */
#include "screens/sales/decor_sale_pop_ups.h"

#include "core/time/numbers_format.h"
#include "core/translation/translation.h"
#include "platform/engine/scene_manager.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

constexpr float kTitleY = 330.0f;
constexpr float kPictureY = 110.0f;
constexpr float kRewardY = -90.0f;
constexpr float kBuyY = -330.0f;

// The icon and the amount are children of the reward object, so their offsets are taken within the
// row. The amount label is returned for the caller to keep, as init fills it later.
ui::Label& addReward(engine::GameObject& content, std::string_view icon) {
    engine::GameObject& reward = placeObject("Reward", content, 0.0f, kRewardY);
    addBlock(reward, 520, 130, sale_widgets::kPlate, 2);
    sale_widgets::addPicture(reward, "Icon", -160.0f, 0.0f, 100, icon);
    return sale_widgets::addText(reward, "Amount", 60.0f, 0.0f, 300, 100, 60);
}

// The frame, the title, the offer's picture, its reward row (into `reward`) and the buy button.
template <typename T>
void buildDecorPopUp(engine::GameObject& root, std::string_view picture, std::string_view rewardIcon,
                     engine::Ref<ui::Label> T::*reward) {
    auto* popUp = root.addComponent<T>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    ui::Label& title = sale_widgets::addText(content, "PopUpTitle", 0.0f, kTitleY, 720, 90, 60);
    title.setFont(render::FontFace::Bold);
    popUp->popUpTitle = &title;
    sale_widgets::addPicture(content, "Picture", 0.0f, kPictureY, 220, picture);
    // Writes through the member pointer, since the classes keep their reward label under different
    // names: rewardLabel and crystalsRewardLabel.
    popUp->*reward = &addReward(content, rewardIcon);
    popUp->buySaleButton = &addPopUpButton(content, "BuyButton", 0.0f, kBuyY, "");
}

}  // namespace

void DecorSalePopUp::init(const SalePtr& shown) {
    // The sale has to be kept before initRewards, whose override may read purchaseInfo.
    keepSale(shown);
    if (ui::Label* title = popUpTitle.get()) title->setText(getPopUpTitle());
    bindBuyButton(buySaleButton.get(), RefererCategory::PetLoverSale);
    initRewards();
}

std::string DecorSalePopUp::getPopUpTitle() const {
    return Translation::_("Pet Lover's Special");
}

void PetLoverPopUp::initRewards() {
    if (ui::Label* label = rewardLabel.get()) label->setText(NumbersFormat::formatLongNumber(0));
}

void InteriorDecoratorSalePopUp::initRewards() {
    const std::optional<SalePurchaseInfo> info = purchaseInfo();
    // Missing purchase info shows 0 instead of leaving the label as built.
    if (ui::Label* label = crystalsRewardLabel.get())
        label->setText(plainNumber(info ? info->saleBenefit.crystals : 0));
}

void DecorSalePopUp::registerScenes(engine::SceneManager& scenes) {
    scenes.registerScene(PetLoverDogPopUp::kScene, [](engine::GameObject& root) {
        // The class must be named here. rewardLabel is declared in PetLoverPopUp, so a deduced T
        // would be that base, and the scene would get the base component; with T given, the member
        // pointer converts to the derived class implicitly.
        buildDecorPopUp<PetLoverDogPopUp>(root, "items/toy/3", "panel_icons/coins", &PetLoverDogPopUp::rewardLabel);
    });
    scenes.registerScene(PetLoverOrchidPopUp::kScene, [](engine::GameObject& root) {
        buildDecorPopUp<PetLoverOrchidPopUp>(root, "items/flowerbed/3", "panel_icons/coins",
                                             &PetLoverOrchidPopUp::rewardLabel);
    });
    scenes.registerScene(InteriorDecoratorSalePopUp::kScene, [](engine::GameObject& root) {
        buildDecorPopUp<InteriorDecoratorSalePopUp>(root, "items/furniture/3", "panel_icons/crystals",
                                                    &InteriorDecoratorSalePopUp::crystalsRewardLabel);
    });
}

}  // namespace bw
