/*
 * Asks for consent to the terms and switches the layout between the question and the explanation
 * after a refusal, from which Reconsider leads back. Accept raises the accepted_ flag and starts
 * the hide; tryToClose() returns the same flag, so it refuses until then. Nothing is stored here:
 * EnsureTermsOfServiceRoute reads accepted() once the window hides and saves the consent.
 */
#include "settings/terms_of_service_pop_up.h"

#include "config/game_config.h"
#include "core/translation/translation.h"
#include "settings/pop_up_wiring.h"
#include "settings/settings_links.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/gg_button.h"
#include "shell/widgets/state_layout.h"

namespace bw {

std::string_view stateName(TermsOfServicePopUp::Mode mode) {
    return mode == TermsOfServicePopUp::Mode::Terms ? "Terms" : "Reconsider";
}

void TermsOfServicePopUp::createPopUp(GameScene* parent, Callback<TermsOfServicePopUp> callback) {
    openAndInit<TermsOfServicePopUp>(parent, std::move(callback));
}

void TermsOfServicePopUp::init() {
    // At start-up the window stands on the loading screen.
    LoadingScene::dropBelowPopUps();
    setTitle(Translation::_("Terms of Service"));
    // The link handlers are static and need no window, so plain function pointers do; the buttons
    // below act on this object and go through bindClick.
    if (GGButton* link = linkTermsOfService.get()) link->signalOnClick().addListener(&onTermsOfServiceClick);
    if (GGButton* link = linkPrivacyPolicy.get()) link->signalOnClick().addListener(&onPrivacyPolicyClick);
    bindClick(buttonAccept, *this, &TermsOfServicePopUp::onAccept);
    bindClick(buttonReconsider, *this, &TermsOfServicePopUp::onReconsider);
    bindClick(buttonReject, *this, &TermsOfServicePopUp::onReject);
    if (CandyLabel* label = labelTermsOfService.get()) label->setText(createLink(Translation::_("Terms of Service")));
    if (CandyLabel* label = labelPrivacyPolicy.get()) label->setText(createLink(Translation::_("Privacy Policy")));
    if (StateLayout* layout = stateLayout.get()) layout->setState(MAIN_MODE);
}

std::string TermsOfServicePopUp::deleteDataSentence() {
    // The address is part of the translation key, not appended to the translated text, so a
    // changed support address also needs its own entry in the translations.
    return Translation::_(std::string(kDeleteDataKeyStart) + GameConfig::SupportEmail());
}

std::string TermsOfServicePopUp::createLink(std::string_view text) {
    return "[u]" + std::string(text) + "[/u]";
}

void TermsOfServicePopUp::onAccept() {
    // The flag must be set before the hide starts: the route reads it on hiding and saves nothing
    // while it is false.
    accepted_ = true;
    hideInitiated();
}

void TermsOfServicePopUp::onReject() {
    // A refusal leaves accepted_ false and the window open; only the text and the layout state
    // change.
    if (CandyLabel* label = labelReconsiderDescriptionEmail.get()) label->setText(deleteDataSentence());
    if (StateLayout* layout = stateLayout.get()) layout->setState(Mode::Reconsider);
}

void TermsOfServicePopUp::onReconsider() {
    if (StateLayout* layout = stateLayout.get()) layout->setState(Mode::Terms);
}

void TermsOfServicePopUp::onTermsOfServiceClick() {
    SettingsLinks::current().url(GameConfig::TermsOfServiceUrl());
}

void TermsOfServicePopUp::onPrivacyPolicyClick() {
    SettingsLinks::current().url(GameConfig::PrivacyPolicyUrl());
}

}  // namespace bw
