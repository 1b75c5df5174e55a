/*
 * Opens the About window and fills in what is known only at run time: the link handlers, the
 * title, the version and the player's id. openAndInit() calls init() once the window exists, when
 * its widget references can be used. Each reference is still checked, so a missing widget just
 * skips its own step.
 */
#include "settings/info_pop_up.h"

#include "core/translation/translation.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "record/holders/api.h"
#include "settings/pop_up_wiring.h"
#include "settings/terms_of_service_pop_up.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"

namespace bw {

void InfoPopUp::createPopUp(GameScene* parent, Callback<InfoPopUp> callback) {
    openAndInit<InfoPopUp>(parent, std::move(callback));
}

void InfoPopUp::init() {
    if (CandyButton* button = privacyPolicyButton.get())
        button->signalOnClick().addListener(&TermsOfServicePopUp::onPrivacyPolicyClick);
    if (CandyButton* button = termsOfUseButton.get())
        button->signalOnClick().addListener(&TermsOfServicePopUp::onTermsOfServiceClick);
    setTitle(Translation::_("About"));
    if (CandyLabel* label = labelGameVersion.get()) {
        label->setText(Translation::_("Your game version:") + " " +
                       engine::Engine::current().application().versionText());
    }
    if (CandyLabel* label = labelPlayerID.get()) {
        const PlayerPtr& player = Api::Instance().currentPlayer();
        // No player and a player without a display id both end as an empty string, so one test
        // below covers both cases.
        const std::string displayId = player && player->displayId ? *player->displayId : "";
        label->gameObject().setActive(!displayId.empty());
        if (!displayId.empty()) label->setText(Translation::_("Your player identifier:") + "\n" + displayId);
    }
}

}  // namespace bw
