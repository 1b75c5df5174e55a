/*
 * Moves the player between settings and the windows it leads to. Opening settings attaches
 * listeners that open the next window and hide this one; the next window is given a callback that
 * opens settings anew. The functions are static and keep no state, so the active scene is looked
 * up at each step.
 */
#include "settings/settings_route.h"

#include "settings/info_pop_up.h"
#include "settings/language_setting_pop_up.h"
#include "settings/settings_links.h"
#include "settings/settings_pop_up.h"
#include "shell/scenes/game_scene.h"

namespace bw {
namespace {

void hideOn(SettingsPopUp& popUp, SignalVoid& signal) {
    signal.addListener([self = engine::Ref<SettingsPopUp>(&popUp)] {
        if (SettingsPopUp* alive = self.get()) alive->hide();
    });
}

// The next window's open is planned first, then settings slides out.
void handOver(SettingsPopUp& popUp, SignalVoid& signal, void (*openNext)()) {
    signal.addListener(openNext);
    hideOn(popUp, signal);
}

}  // namespace

void SettingsRoute::startRoute() {
    showSettingsPoPup();
}

void SettingsRoute::showSettingsPoPup() {
    SettingsPopUp::createPopUp(GameScene::activeScene(), [](SettingsPopUp* popUp) {
        // The callback can receive null, and then there are no signals to attach to.
        if (!popUp) return;
        handOver(*popUp, popUp->signalInfoButtonClick, &showInfoPopUp);
        handOver(*popUp, popUp->signalEditButtonClick, &openEditPopUp);
        handOver(*popUp, popUp->signalLanguageButtonClick, &openLanguagePopUp);
        // Hide only: SettingsPopUp has already opened how-to-play before raising this signal, so a
        // handOver would need a second opener.
        hideOn(*popUp, popUp->singalHowToPlayButtonClick);
    });
}

void SettingsRoute::showInfoPopUp() {
    InfoPopUp::createPopUp(GameScene::activeScene(), [](InfoPopUp* popUp) {
        if (popUp) popUp->signalOnClose().addListener(&showSettingsPoPup);
    });
}

void SettingsRoute::openEditPopUp() {
    SettingsLinks::current().editProfile(GameScene::activeScene(), &showSettingsPoPup);
}

void SettingsRoute::openLanguagePopUp() {
    LanguageSettingPopUp::createPopUp(GameScene::activeScene(), &startRoute);
}

}  // namespace bw
