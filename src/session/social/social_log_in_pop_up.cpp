/*
 * Turns clicks on the two provider buttons into one signal that carries the provider, so a
 * listener never deals with the buttons themselves.
 */
#include "session/social/social_log_in_pop_up.h"

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "session/social/fb_login_manager.h"
#include "shell/widgets/candy_button.h"

namespace bw {

void SocialLogInPopUp::createPopUp(GameScene* parent, Callback<SocialLogInPopUp> callback) {
    openPopUp<SocialLogInPopUp>(parent, kScene, std::move(callback));
}

void SocialLogInPopUp::start() {
    setTitle(Translation::_("Log In"));
    const auto raiseOnClick = [this](const engine::Ref<CandyButton>& button, LogInProvider provider) {
        if (CandyButton* target = button.get()) {
            // The listener holds an engine reference instead of the raw this and resolves it on
            // each click, so a click that arrives after the pop-up is gone raises nothing.
            target->signalOnClick().addListener([self = engine::Ref<SocialLogInPopUp>(this), provider] {
                if (SocialLogInPopUp* alive = self.get()) alive->signalLogIn.invoke(provider);
            });
        }
    };
    raiseOnClick(facebookButton, LogInProvider::Facebook);
    raiseOnClick(appleLogInButton, LogInProvider::Apple);
    if (CandyButton* apple = appleLogInButton.get()) {
        apple->gameObject().setActive(FBLoginManager::Instance().hasAppleLogIn());
    }
}

}  // namespace bw
