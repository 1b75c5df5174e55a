/*
 * Builds and runs the treasure chest's announcement. The scene builder is registered under the
 * pop-up's scene name; opening that name creates the widgets, init fills them, and only then does
 * the caller get the pop-up to attach its listeners.
 */
#include "events/treasure_chest/screens/treasure_chest_pop_up.h"

#include "core/translation/translation.h"
#include "platform/engine/scene_manager.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

constexpr std::string_view kChestSprite = "daily_bonus/gift_box";

void buildTreasureChestPopUp(engine::GameObject& root) {
    // The component comes first because the frame builder takes it, and the widgets below are
    // stored in its fields for init.
    auto* popUp = root.addComponent<TreasureChestPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Big);
    engine::GameObject& content = *frame.content;
    sale_widgets::addPicture(content, "Chest", 0.0f, 430.0f, 260, kChestSprite);
    popUp->timer = &sale_widgets::addTimer(content, 0.0f, 250.0f, 340);
    // The number of levels is part of the translated text, so it must change together with
    // LEVELS_QUANTITY_TO_PASS_TO_RECEIVE_GIFT.
    sale_widgets::addText(content, "Goal", 0.0f, 160.0f, 860, 80, 44)
        .setText(Translation::_("Gain 10 levels to win the chest"));
    popUp->view = &sale_widgets::addItemsView(content, 0.0f, -180.0f);
    popUp->playButton = &addPopUpButton(content, "Play", 0.0f, -560.0f, Translation::_("Play"));
}

}  // namespace

void TreasureChestPopUp::createPopUp(GameScene* parent, Params params, Callback<TreasureChestPopUp> callback) {
    openPopUp<TreasureChestPopUp>(
        parent, kScene, [params = std::move(params), callback = std::move(callback)](TreasureChestPopUp* popUp) {
            if (popUp) popUp->init(params);
            // Also called with null when no pop-up was made, so the caller must check.
            if (callback) callback(popUp);
        });
}

void TreasureChestPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildTreasureChestPopUp);
}

void TreasureChestPopUp::init(const Params& params) {
    setTitle(Translation::_("Treasure Chest"));
    if (BackwardTimer* countdown = timer.get()) countdown->startTimer(params.eventEnd);
    if (SaleItemsView* contents = view.get()) contents->initWithDesign(params.gift);
    if (CandyButton* play = playButton.get()) {
        play->signalOnClick().addListener([self = engine::Ref<TreasureChestPopUp>(this)] {
            // The reference is checked at the time of the click, in case the pop-up is gone by
            // then.
            if (self) self->onPlayClick();
        });
    }
}

void TreasureChestPopUp::onPlayClick() {
    signalOnPlayClick.invoke();
    hide();
}

}  // namespace bw
