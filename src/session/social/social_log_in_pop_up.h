#pragma once

#include "core/callbacks/engine_event.h"
#include "platform/engine/ref.h"
#include "session/social/log_in_provider.h"
#include "shell/popups/pop_up.h"

namespace bw {

class CandyButton;

// The provider choice: a click on a provider's button raises signalLogIn with that provider. The Apple button
// shows only when the build has Apple log-in.
class SocialLogInPopUp : public PopUp {
public:
    static constexpr const char* kScene = "SocialLogIn";

    // Opens the pop-up over `parent`; `callback` gets it once it exists (none when it could not be loaded).
    static void createPopUp(GameScene* parent, Callback<SocialLogInPopUp> callback);

    engine::Ref<CandyButton> facebookButton;
    engine::Ref<CandyButton> appleLogInButton;
    EngineEvent<LogInProvider> signalLogIn;

protected:
    void start() override;
};

}  // namespace bw
