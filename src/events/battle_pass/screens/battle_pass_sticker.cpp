/*
 * Puts the battle pass button in the town and shows or hides it with the pass. The town calls
 * initInTown, which finds or builds the sticker under its place and runs init; start wires the
 * click and the timer's end, then runs init as well. Because init can run several times, it has to
 * be repeatable. A click leads to the main window's route.
 */
#include "events/battle_pass/screens/battle_pass_sticker.h"

#include "core/resources/battle_pass_sprite_names.h"
#include "core/translation/translation.h"
#include "events/battle_pass/battle_pass_manager.h"
#include "events/battle_pass/screens/battle_pass_routes.h"
#include "platform/engine/game_object.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "town/map/choose_level_scene.h"

namespace bw {

namespace {

constexpr const char* kStickerName = "BattlePassSticker";
constexpr int kButtonSize = 180;
constexpr render::Color kStickerColor = render::Color::fromBytes(250, 226, 150);

BattlePassSticker& buildSticker(engine::GameObject& place) {
    engine::GameObject& object = placeObject(kStickerName, place, 0.0f, 0.0f);
    auto* sticker = object.addComponent<BattlePassSticker>();
    GGButton& button = addTextButton(
        object, "BattlePassButton", 0.0f, 0.0f,
        {kButtonSize, kButtonSize, kStickerColor, 36, kPlainInk, 1, false, sprite_names::kBattlePassTicket},
        Translation::_("Pass"));
    sticker->battlePassButton = &button;
    // The offset is -180 / 2 - 10 = -100, ten units past half the button's size. The timer hangs
    // on the button's object, so it disappears with the button.
    BackwardTimer& timer = sale_widgets::addTimer(button.gameObject(), 0.0f, -kButtonSize / 2.0f - 10.0f, kButtonSize);
    // Shown once it counts down.
    timer.gameObject().setActive(false);
    sticker->battlePassBackwardTimer = &timer;
    return *sticker;
}

}  // namespace

void BattlePassSticker::initInTown(ChooseLevelScene& scene) {
    engine::GameObject* place = scene.battlePassStickerPlace.get();
    if (place == nullptr) return;
    // Looking the sticker up by name keeps a repeated call from building a second one in the same
    // place.
    engine::GameObject* made = place->find(kStickerName);
    BattlePassSticker* sticker = made ? made->getComponent<BattlePassSticker>() : &buildSticker(*place);
    // An object of that name without the component leaves the pointer null, and nothing is done.
    if (sticker) sticker->init();
}

void BattlePassSticker::start() {
    // The signals may outlive the sticker, so the listeners go through a Ref.
    const engine::Ref<BattlePassSticker> self(this);
    if (GGButton* button = battlePassButton.get()) {
        button->signalOnClick().addListener([self] {
            if (BattlePassSticker* sticker = self.get()) sticker->onBattlePassClick();
        });
    }
    if (BackwardTimer* timer = battlePassBackwardTimer.get()) {
        // When the countdown ends the button goes by itself, without waiting for another init.
        timer->signalOnTimeUp.addListener([self] {
            if (BattlePassSticker* sticker = self.get()) sticker->hide();
        });
    }
    init();
}

void BattlePassSticker::init() {
    // Checked before the manager's instance is touched, so no progress is read while no pass runs.
    if (!BattlePassManager::isActiveBattlePass()) {
        hide();
        return;
    }
    BattlePassManager& manager = BattlePassManager::Instance();
    // Later calls find the manager initialised and only show the button.
    if (!manager.isInitialised()) manager.init();
    if (GGButton* button = battlePassButton.get()) button->gameObject().setActive(true);
}

void BattlePassSticker::hide() {
    // Only the button's object is switched off; the sticker's own is left alone, so a later init
    // can show the button again.
    if (GGButton* button = battlePassButton.get()) button->gameObject().setActive(false);
}

void BattlePassSticker::startTimer() {
    if (BackwardTimer* timer = battlePassBackwardTimer.get()) {
        // The timer is built inactive, so it is switched on before it starts counting to the end
        // of the pass.
        timer->gameObject().setActive(true);
        timer->startTimer(BattlePassManager::getEnd());
    }
}

void BattlePassSticker::onBattlePassClick() {
    BattlePassRouteMainPopUp::openPopUp([] {});
}

}  // namespace bw
