/*
 * Builds the prompt out of plain blocks and labels the first time it is asked for, and keeps one
 * reference to it in a function-local slot. While that prompt lives, further callers get the task
 * of the same completion source, so one tap releases them all. The tap runs from the button's
 * handler through retry(), which closes the prompt and completes the wait.
 */
#include "shell/loading_scene/no_internet_pop_up.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/loading_scene/plain_widgets.h"

namespace bw {

namespace {

// Nothing here clears the slot; after the prompt is destroyed, current() relies on the Ref giving
// null.
engine::Ref<NoInternetPopUp>& openPopUp() {
    // The current pop-up: set while it is open.
    static engine::Ref<NoInternetPopUp> popUp;
    return popUp;
}

// Depths rise from back to front: dim 0, card 1, texts and button face 2, caption 3.
NoInternetPopUp& build() {
    engine::GameObject& root = *engine::GameObject::create(NoInternetPopUp::kSceneName);
    ui::addUiRoot(root);
    // Used without a null check, so addUiRoot must have run first to provide the panel.
    root.getComponent<ui::Panel>()->setDepth(NoInternetPopUp::kDepth);
    const render::Color ink = render::Color::fromBytes(52, 48, 64);
    addBlock(placeObject("Dim", root, 0, 0), 1080, 2400, render::Color::fromBytes(0, 0, 0, 140), 0);
    engine::GameObject& card = placeObject("Card", root, 0, 0);
    addBlock(card, 860, 620, render::Color::fromBytes(250, 246, 236), 1);
    addLabel(placeObject("Title", card, 0, 200), "No connection", 72, ink, 2).setFont(render::FontFace::Bold);
    addLabel(placeObject("Message", card, 0, 60), "The game server cannot be reached.", 40, ink, 2);
    engine::GameObject& buttonObject = placeObject("Retry", card, 0, -160);
    addBlock(buttonObject, 420, 130, render::Color::fromBytes(90, 150, 220), 2);
    auto* button = buttonObject.addComponent<ui::Button>();
    // addLabel makes every label 800 wide; 380 keeps the caption inside the 420-wide button.
    addLabel(placeObject("Caption", buttonObject, 0, 0), "Retry", 56, render::Color::white(), 3).setWidth(380);
    auto* popUp = root.addComponent<NoInternetPopUp>();
    // The handler holds a Ref and not the raw pointer, so a tap that arrives after the prompt is
    // gone does nothing.
    button->onClick().add([target = engine::Ref<NoInternetPopUp>(popUp)] {
        if (NoInternetPopUp* live = target.get()) live->retry();
    });
    return *popUp;
}

}  // namespace

async::Task<> NoInternetPopUp::showAndWaitForRetry() {
    NoInternetPopUp* popUp = current();
    if (popUp == nullptr) {
        popUp = &build();
        // Stored before the loading scene is told, so current() already finds the prompt during
        // that call.
        openPopUp() = engine::Ref<NoInternetPopUp>(popUp);
        LoadingScene::dropBelowPopUps();
    }
    return popUp->retried_.task();
}

NoInternetPopUp* NoInternetPopUp::current() {
    return openPopUp().get();
}

void NoInternetPopUp::retry() {
    engine::destroy(&gameObject());
    retried_.trySetResult();
}

// A prompt destroyed without a tap cancels the wait, so its callers are not left hanging.
void NoInternetPopUp::onDestroy() {
    retried_.trySetCanceled();
}

}  // namespace bw
