/*
 * Builds and runs a pop-up that recommends one booster. The scene builder creates the widgets and
 * stores references to them, then init fills in texts and icon and connects the caller's two
 * signals. A tap on the button raises the use signal and hides the pop-up; the close signal is
 * raised from the pop-up's own close event.
 */
#include "board_scene/boosters/hint_for_starter_boosters_pop_up.h"

#include "core/translation/translation.h"
#include "game/economy/wallet/booster_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "screens/economy/currency_views/pop_up_purchase_item.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

// The hint, icon and info are 210 apart (255, 45, -165); the button follows 175 further on, at
// -340.
constexpr float kHintY = 255.0f;
constexpr float kIconY = 45.0f;
constexpr int kIconSize = 240;
constexpr float kInfoY = -165.0f;
constexpr float kButtonY = -340.0f;

// The component is added first because the frame builder needs it. The button gets an empty text
// here, since init sets the translated one.
void buildHintPopUp(engine::GameObject& root) {
    auto* popUp = root.addComponent<HintForStarterBoostersPopUp>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    popUp->hintLabel = &addPopUpText(content, "Hint", 0.0f, kHintY, 720, 130);
    popUp->boosterIcon =
        &addBlock(placeObject("BoosterIcon", content, 0.0f, kIconY), kIconSize, kIconSize, render::Color::white(), 2);
    popUp->boosterInfoLabel = &addPopUpText(content, "BoosterInfo", 0.0f, kInfoY, 720, 130);
    CandyButton& use = addPopUpButton(content, "UseButton", 0.0f, kButtonY, "");
    popUp->useButton = &use;
    popUp->buttonLabel = use.label.get();
}

}  // namespace

void HintForStarterBoostersPopUp::createPopUp(GameScene* parent, Params args,
                                              Callback<HintForStarterBoostersPopUp> callback) {
    openPopUp<HintForStarterBoostersPopUp>(
        parent, kScene, [args = std::move(args), callback = std::move(callback)](HintForStarterBoostersPopUp* popUp) {
            // The captured args are const here, so init receives a copy. The signals are shared
            // pointers, so listeners the caller put on them are still reached. The callback also
            // runs with null when there is no pop-up.
            if (popUp) popUp->init(args);
            if (callback) callback(popUp);
        });
}

void HintForStarterBoostersPopUp::registerScene(engine::SceneManager& scenes) {
    scenes.registerScene(kScene, buildHintPopUp);
}

// Call once per pop-up: each call adds another click and close listener, so a second one would
// raise the close signal twice.
void HintForStarterBoostersPopUp::init(Params args) {
    booster_ = args.recommendedBooster;
    signalOnUseBooster_ = std::move(args.signalOnUseBooster);
    signalOnCloseFromArgs_ = std::move(args.signalOnClose);
    setTitle(Translation::_("Advice"));
    if (ui::Label* hint = hintLabel.get())
        hint->setText(Translation::_("What a difficult level! This booster might help!"));
    if (ui::Sprite* icon = boosterIcon.get()) icon->setSprite(boosterSpriteName(booster_));
    if (ui::Label* info = boosterInfoLabel.get()) {
        info->setText(BoosterManager::Instance().getBoosterDescription(booster_).description.value_or(""));
    }
    if (CandyButton* button = useButton.get()) {
        button->setButtonText(Translation::_("Use"));
        button->signalOnClick().addListener([self = engine::Ref<HintForStarterBoostersPopUp>(this)] {
            if (HintForStarterBoostersPopUp* popUp = self.get()) popUp->onUseClick();
        });
    } else if (ui::Label* label = buttonLabel.get()) {
        label->setText(Translation::_("Use"));
    }
    signalOnClose().addListener([self = engine::Ref<HintForStarterBoostersPopUp>(this)] {
        if (HintForStarterBoostersPopUp* popUp = self.get()) raise(popUp->signalOnCloseFromArgs_);
    });
}

void HintForStarterBoostersPopUp::onUseClick() {
    // A second tap during the hide is ignored, so the use signal is not raised again. The signal
    // goes out before hide(), so its listeners run while the pop-up is still open.
    if (hideStarted()) return;
    raise(signalOnUseBooster_);
    hide();
}

void HintForStarterBoostersPopUp::raise(const std::shared_ptr<SignalVoid>& signal) {
    // Params creates both signals by default, so null means that the caller passed null or that
    // init has not run.
    if (signal == nullptr) {
        engine::Log::error("Signal is null.");
        return;
    }
    signal->invoke();
}

}  // namespace bw
