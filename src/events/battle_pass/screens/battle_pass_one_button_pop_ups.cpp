/*
 * Builds five small battle pass windows from one shared layout and fills in their texts when they
 * open. Registration ties each scene name to a builder, and createPopUp later opens the window by
 * that same name. openWindow then runs the window's init and after it the caller's callback. Each
 * init goes through initWindow, which leads button clicks to onButtonClick; that method only
 * raises the signal, so hiding the window is not done there.
 */
#include "events/battle_pass/screens/battle_pass_one_button_pop_ups.h"

#include <concepts>
#include <type_traits>

#include "core/resources/battle_pass_sprite_names.h"
#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "screens/sales/sale_screen_widgets.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"

namespace bw {

namespace {

// Heights within the content, where a larger y is higher: the picture at 170 is on top and the
// button at -330 is at the bottom.
constexpr float kPictureY = 170.0f;
constexpr int kPictureSize = 260;
constexpr float kTextY = -50.0f;
constexpr float kTimerY = -170.0f;
constexpr float kButtonY = -330.0f;

// T must derive from the shared base, because the text and button filled in here are fields of
// that base.
template <std::derived_from<BattlePassOneButtonPopUp> T>
T& buildWindow(engine::GameObject& root) {
    auto* popUp = root.addComponent<T>();
    const PopUpFrame frame = buildPopUpFrame(root, *popUp, PopUpHolder::Size::Small);
    engine::GameObject& content = *frame.content;
    sale_widgets::addPicture(content, "Ticket", 0.0f, kPictureY, kPictureSize, sprite_names::kBattlePassTicket);
    popUp->text = &addPopUpText(content, "Text", 0.0f, kTextY, 720, 200);
    // The caption is left empty because each window's init sets its own.
    popUp->button = &addPopUpButton(content, "Button", 0.0f, kButtonY, "");
    // Only this window type has a timer field, so the test must be made at compile time; with a
    // plain if the other four types would not compile.
    if constexpr (std::is_same_v<T, BattlePassEnterEventPopUp>) {
        ui::Label& timer = sale_widgets::addText(content, "Timer", 0.0f, kTimerY, 600, 80, 56);
        timer.setFont(render::FontFace::Bold);
        popUp->timer = &timer;
    }
    return *popUp;
}

template <std::derived_from<BattlePassOneButtonPopUp> T>
void registerWindow(engine::SceneManager& scenes, const char* scene) {
    // The lambda captures nothing: the window type is fixed by the template, so the name and the
    // root object are all that building needs.
    scenes.registerScene(scene, [](engine::GameObject& root) { buildWindow<T>(root); });
}

// Opens the window, runs `init` on it once it exists, then hands it on.
template <std::derived_from<PopUp> T, typename Init>
void openWindow(GameScene* parent, const char* scene, Init init, PopUp::Callback<T> callback) {
    // Both callables are moved into the lambda, so it does not depend on the locals of this call.
    PopUp::openPopUp<T>(parent, scene, [init = std::move(init), callback = std::move(callback)](T* popUp) {
        if (popUp) init(*popUp);
        // Runs after init, so the caller receives a window with its texts set. It also runs with a
        // null pointer when there is no window, so callbacks have to test for that.
        if (callback) callback(popUp);
    });
}

}  // namespace

// Common part of every init. With raiseOnce the signal's listeners are dropped after a click;
// without it they stay for the next one.
void BattlePassOneButtonPopUp::initWindow(const std::string& title, const std::string& body, bool raiseOnce) {
    raiseOnce_ = raiseOnce;
    setTitle(title);
    if (ui::Label* label = text.get()) label->setText(body);
    if (CandyButton* candy = button.get()) {
        // Clearing first leaves exactly one listener when init runs again; otherwise one click
        // would raise the signal twice. It also drops anything attached to the button directly, so
        // callers should subscribe to buttonSignal() instead.
        candy->signalOnClick().removeAllListeners();
        candy->signalOnClick().addListener([self = engine::Ref<BattlePassOneButtonPopUp>(this)] {
            if (BattlePassOneButtonPopUp* popUp = self.get()) popUp->onButtonClick();
        });
    }
}

void BattlePassOneButtonPopUp::onButtonClick() {
    buttonSignal_.invoke();
    // Dropped only after the signal was raised, so every current listener gets this click. A
    // listener added afterwards gets one click of its own.
    if (raiseOnce_) buttonSignal_.removeAllListeners();
}

void BattlePassInfoPopUp::createPopUp(GameScene* parent, Callback<BattlePassInfoPopUp> callback) {
    openWindow<BattlePassInfoPopUp>(
        parent, kScene, [](BattlePassInfoPopUp& popUp) { popUp.init(); }, std::move(callback));
}

void BattlePassInfoPopUp::init() {
    initWindow(Translation::_("Battle Pass Info"),
               Translation::_("Earn points to fill the bar. Every full bar opens the next stage and its rewards."),
               true);
    if (CandyButton* ok = okButton()) ok->setButtonText(Translation::_("OK"));
}

void BattlePassTutorialPopUp::createPopUp(GameScene* parent, Callback<BattlePassTutorialPopUp> callback) {
    openWindow<BattlePassTutorialPopUp>(
        parent, kScene, [](BattlePassTutorialPopUp& popUp) { popUp.init(); }, std::move(callback));
}

void BattlePassTutorialPopUp::init() {
    initWindow(Translation::_("Battle Pass Tutorial"),
               Translation::_("Take the free reward of every stage you reach. The royale rewards need the ticket."),
               true);
    if (CandyButton* next = continueButton()) next->setButtonText(Translation::_("Continue"));
}

void BattlePassRoyaleTicketPopUp::createPopUp(GameScene* parent, Params params,
                                              Callback<BattlePassRoyaleTicketPopUp> callback) {
    // The parameters move into the init lambda and are handed over once the window exists.
    openWindow<BattlePassRoyaleTicketPopUp>(
        parent, kScene, [params = std::move(params)](BattlePassRoyaleTicketPopUp& popUp) { popUp.init(params); },
        std::move(callback));
}

void BattlePassRoyaleTicketPopUp::init(const Params& params) {
    initWindow(Translation::_("Royale Ticket"), Translation::_("The ticket opens every royale reward of the pass."),
               true);
    if (CandyButton* buy = buyTicketButton()) {
        // The sign is appended after the number, so "4.99" gives "4.99$"; the caller passes the
        // price without a currency sign.
        buy->setButtonText(params.priceString.empty() ? Translation::_("Buy") : params.priceString + "$");
    }
}

void BattlePassEnterEventPopUp::createPopUp(GameScene* parent, Params params,
                                            Callback<BattlePassEnterEventPopUp> callback) {
    openWindow<BattlePassEnterEventPopUp>(
        parent, kScene, [params](BattlePassEnterEventPopUp& popUp) { popUp.init(params); }, std::move(callback));
}

void BattlePassEnterEventPopUp::init(const Params& params) {
    // With false the listeners survive a click, so a continue listener can be called more than
    // once and has to bear it.
    initWindow(Translation::_("Enter Event"), Translation::_("The battle pass has begun!"), false);
    if (CandyButton* next = continueButton()) next->setButtonText(Translation::_("Continue"));
    if (ui::Label* label = timer.get()) label->setText(daysLeftText(params.daysLeft));
}

std::string BattlePassEnterEventPopUp::daysLeftText(std::int32_t daysLeft) {
    // The suffix is translated together with its leading space, so a translation has to keep that
    // space. Only exactly 1 takes the singular: 0 gives "0 days".
    return std::to_string(daysLeft) + Translation::_(daysLeft == 1 ? " day" : " days");
}

void FinalBattlePassPopUp::createPopUp(GameScene* parent, Callback<FinalBattlePassPopUp> callback) {
    openWindow<FinalBattlePassPopUp>(
        parent, SCENE_NAME, [](FinalBattlePassPopUp& popUp) { popUp.init(); }, std::move(callback));
}

void FinalBattlePassPopUp::init() {
    initWindow(Translation::_("Battle Pass"), Translation::_("You have collected every reward of the pass!"), false);
    if (CandyButton* next = continueButton()) next->setButtonText(Translation::_("Continue"));
}

// Each type is paired with its own scene constant, the one its createPopUp opens. A mismatched
// pair would build a different component from the one requested.
void registerBattlePassOneButtonPopUps(engine::SceneManager& scenes) {
    registerWindow<BattlePassInfoPopUp>(scenes, BattlePassInfoPopUp::kScene);
    registerWindow<BattlePassTutorialPopUp>(scenes, BattlePassTutorialPopUp::kScene);
    registerWindow<BattlePassRoyaleTicketPopUp>(scenes, BattlePassRoyaleTicketPopUp::kScene);
    registerWindow<FinalBattlePassPopUp>(scenes, FinalBattlePassPopUp::SCENE_NAME);
    registerWindow<BattlePassEnterEventPopUp>(scenes, BattlePassEnterEventPopUp::kScene);
}

}  // namespace bw
