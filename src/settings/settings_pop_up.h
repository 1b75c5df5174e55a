#pragma once

#include <string_view>

#include "core/callbacks/signals.h"
#include "platform/async/task.h"
#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"

namespace bw {

class GGButton;
class StateLayout;

// The social part of the settings window. The second value's name is written with a Cyrillic "С" (U+0421)
// before "onnected"; the layout's state carries the same bytes.
enum class FacebookLayout { WithFacebook = 0, WithFacebookConnected = 1, NoFacebook = 2 };
std::string_view stateName(FacebookLayout layout);

// The hub of everything that is not play. The buttons that lead to another window raise a signal the route
// listens to; the others act here.
class SettingsPopUp : public PopUp {
public:
    static constexpr const char* kScene = "SettingsPopUp";

    static void createPopUp(GameScene* parent, Callback<SettingsPopUp> callback = nullptr);

    void init();
    void refreshSocialButton();
    static FacebookLayout currentFacebookLayout();

    void onSupportClick();
    void onResetProgressClick();
    void onRateUsClick();
    void onSocialLogInClick();
    void onSocialLogOutClick();
    void onAchievementClick();
    void onRedditClick();
    void onDiscordClick();
    void onFacebookGroupClick();
    void onHowToPlayClick();

    engine::Ref<GGButton> editProfileButton;
    engine::Ref<GGButton> supportButton;
    engine::Ref<GGButton> resetProgressButton;
    engine::Ref<GGButton> languageButton;
    engine::Ref<GGButton> rateUsButton;
    engine::Ref<GGButton> socialLogInButton;
    engine::Ref<GGButton> socialLogOutButton;
    engine::Ref<GGButton> infoButton;
    engine::Ref<GGButton> achievementButton;
    engine::Ref<GGButton> redditButton;
    engine::Ref<GGButton> discordButton;
    engine::Ref<GGButton> facebookGroupButton;
    engine::Ref<GGButton> howToPlayButton;
    engine::Ref<engine::GameObject> facebookIcon;

    SignalVoid signalInfoButtonClick;
    SignalVoid signalEditButtonClick;
    SignalVoid signalLanguageButtonClick;
    SignalVoid singalHowToPlayButtonClick;

    engine::Ref<StateLayout> facebookMode;

private:
    void forward(const engine::Ref<GGButton>& button, SignalVoid& signal);
    // Refreshes the social state when the window still exists and logs the answer.
    static void socialAnswered(const engine::Ref<SettingsPopUp>& self, std::string_view what, bool result);
    static async::Task<> logOutThenRefresh(engine::Ref<SettingsPopUp> self);
};

}  // namespace bw
