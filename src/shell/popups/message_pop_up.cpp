/*
 * Opens a message window from a named design, fills in its texts and runs the caller's callback
 * for the way it ends. createPopUp carries the parameters to Init, which stores them, and start
 * connects the close signal and whichever buttons the design has. Those paths all end in
 * runThenHide, where no callback runs once hiding has begun.
 */
#include "shell/popups/message_pop_up.h"

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/ui/label.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"

namespace bw {
namespace {

void writeText(ui::Label* label, const std::string& text) {
    if (!label) return;
    if (auto* candy = label->getComponent<CandyLabel>()) {
        candy->setText(text);
    } else {
        label->setText(text);
    }
}

void onClickOf(const engine::Ref<CandyButton>& button, MessagePopUp& popUp, void (MessagePopUp::*handler)()) {
    if (CandyButton* target = button.get()) {
        // The listener holds a Ref, so a click that arrives after the window is gone does nothing.
        target->signalOnClick().addListener([self = engine::Ref<MessagePopUp>(&popUp), handler] {
            if (MessagePopUp* alive = self.get()) (alive->*handler)();
        });
    }
}

}  // namespace

void MessagePopUp::createPopUp(GameScene* parent, const std::string& design, Params popup_params,
                               Callback<MessagePopUp> callback, bool /*isSnapshotAllowed*/) {
    // A non-mutable lambda cannot move from its own captures, so the parameters are moved out
    // through a shared pointer.
    auto params = std::make_shared<Params>(std::move(popup_params));
    openPopUp<MessagePopUp>(parent, design, [params, callback = std::move(callback)](MessagePopUp* popUp) {
        if (popUp) {
            popUp->Init(std::move(*params));
        } else if (params->onClose) {
            params->onClose();
        }
        if (callback) callback(popUp);
    });
}

void MessagePopUp::Init(Params config) {
    params_ = std::move(config);
    // An unset text keeps what the design wrote, whereas an empty string is written over it.
    if (params_.title) setTitle(*params_.title);
    if (params_.message) writeText(label.get(), *params_.message);
    if (params_.secondaryMessage) writeText(secondaryLabel.get(), *params_.secondaryMessage);
    if (CandyButton* button = continueButton.get(); button && params_.buttonTitle) {
        button->setButtonText(*params_.buttonTitle);
    }
}

void MessagePopUp::start() {
    signalOnClose().addListener([self = engine::Ref<MessagePopUp>(this)] {
        if (MessagePopUp* alive = self.get()) alive->onClose();
    });
    onClickOf(continueButton, *this, &MessagePopUp::onButtonClick);
    onClickOf(yesButton, *this, &MessagePopUp::onYesClick);
    onClickOf(noButton, *this, &MessagePopUp::onNoClick);
}

// The action is a copy, so a callback that calls Init, and so replaces params_, does not destroy
// itself while running.
void MessagePopUp::runThenHide(CallbackVoid action) {
    if (hideStarted()) return;
    if (action) action();
    hide();
}

void MessagePopUp::onClose() {
    runThenHide(params_.onClose);
}

void MessagePopUp::onButtonClick() {
    runThenHide(params_.onButtonClick);
}

void MessagePopUp::onYesClick() {
    runThenHide(params_.onYes);
}

void MessagePopUp::onNoClick() {
    runThenHide(params_.onNo);
}

}  // namespace bw
