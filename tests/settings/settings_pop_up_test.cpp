/*
 * Checks the settings window from the route that opens it: which social button it shows, what its
 * buttons open, how it hands over to another window and returns, and how the music and sound
 * switches store their value. A test opens the window with openSettings(), clicks its buttons and
 * then reads the fixture's recorders, the log or KeyValue. Social credentials are installed before
 * the route starts, so the window comes up in the matching layout. The About window is also
 * created directly on the town, without settings in front of it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/storage/key_value.h"
#include "record/holders/api.h"
#include "session/social/social_route_services.h"
#include "settings/info_pop_up.h"
#include "settings/language_setting_pop_up.h"
#include "settings/settings_button.h"
#include "settings/settings_pop_up.h"
#include "settings/settings_route.h"
#include "settings_fixture.h"
#include "shell/popups/message_pop_up.h"
#include "shell/sound/sound_manager.h"
#include "shell/widgets/candy_button.h"
#include "shell/widgets/candy_label.h"
#include "shell/widgets/state_layout.h"

namespace bw {
namespace {

// Credentials of a social account held from an earlier build.
class HeldCredentials : public ISocialCredentials {
public:
    std::optional<SocialAuthData> facebookData() const override { return facebook; }
    void makeSocialLoggenIn(const SocialAuthData& data) override { facebook = data; }
    void makeSocialLoggedOut() override { facebook.reset(); }
    // Reports no Apple account whatever is set below, so only the Facebook value can count as a
    // held log-in.
    std::optional<SocialAuthData> appleLogInData() const override { return std::nullopt; }
    void setAppleLogInData(std::optional<SocialAuthData>) override {}

    std::optional<SocialAuthData> facebook;
};

class SettingsPopUpTest : public test::SettingsFixture {
protected:
    // A test may have put a pointer to its local credentials into this shared object; the reset
    // keeps it from reaching the next test.
    ~SettingsPopUpTest() override { SocialRouteServices::current() = {}; }

    SettingsPopUp* openSettings() {
        SettingsRoute::startRoute();
        return waitForPopUp<SettingsPopUp>();
    }
};

TEST_F(SettingsPopUpTest, TheConnectedStateNameCarriesACyrillicEs) {
    // The bytes D0 A1 are the UTF-8 form of a Cyrillic letter that looks like a Latin C. The
    // escape ends there because the following "o" is no hex digit. A layout name typed with the
    // Latin letter does not match, which is why the other tests take this name from stateName().
    EXPECT_EQ(stateName(FacebookLayout::WithFacebookConnected), "WithFacebook\xD0\xA1onnected");
    EXPECT_NE(stateName(FacebookLayout::WithFacebookConnected), "WithFacebookConnected");
}

TEST_F(SettingsPopUpTest, NotLoggedInWithoutFacebookShowsNoSocialButtonAndLogInAnswersFalse) {
    SettingsPopUp* popUp = openSettings();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Settings");
    EXPECT_EQ(popUp->facebookMode->activeState(), std::optional<std::string>("NoFacebook"));
    step();
    EXPECT_FALSE(popUp->socialLogInButton->gameObject().activeSelf());
    EXPECT_FALSE(popUp->socialLogOutButton->gameObject().activeSelf());
    // The log-in button is hidden in this layout, so the handler is called on the window itself.
    popUp->onSocialLogInClick();
    EXPECT_TRUE(logContains("Log in result=False"));
}

TEST_F(SettingsPopUpTest, LoggedInFromAnEarlierBuildShowsLogOutWhichAnswersFalseWithoutFacebook) {
    HeldCredentials credentials;
    // An empty value is enough: the layout depends on the optional being set, not on the fields
    // inside it.
    credentials.facebook = SocialAuthData{};
    SocialRouteServices::current().credentials = &credentials;
    SettingsPopUp* popUp = openSettings();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->facebookMode->activeState(),
              std::optional<std::string>(stateName(FacebookLayout::WithFacebookConnected)));
    step();
    EXPECT_TRUE(popUp->socialLogOutButton->gameObject().activeSelf());
    EXPECT_FALSE(popUp->socialLogInButton->gameObject().activeSelf());
    popUp->socialLogOutButton->onClick();
    // The answer may need some steps to arrive. Since it is false, the window has to stay in the
    // connected layout.
    EXPECT_TRUE(stepUntil([&] { return logContains("Log out result=False"); }));
    EXPECT_EQ(popUp->facebookMode->activeState(),
              std::optional<std::string>(stateName(FacebookLayout::WithFacebookConnected)));
}

TEST_F(SettingsPopUpTest, RateMarksTheGameRatedEvenWhenNoStoreCanBeOpened) {
    SettingsPopUp* popUp = openSettings();
    ASSERT_NE(popUp, nullptr);
    // Removed after the window has opened, so the click meets an empty callback; the rating is
    // recorded all the same.
    SettingsLinks::current().openStoreListing = nullptr;
    popUp->rateUsButton->onClick();
    EXPECT_EQ(opened.rated, 1);
    EXPECT_TRUE(logContains("no store listing is installed"));
}

TEST_F(SettingsPopUpTest, TheCommunityButtonsOpenTheirConfiguredPages) {
    SettingsPopUp* popUp = openSettings();
    ASSERT_NE(popUp, nullptr);
    popUp->redditButton->onClick();
    popUp->discordButton->onClick();
    popUp->facebookGroupButton->onClick();
    // The order follows the clicks. The Facebook group adds no third entry because it goes through
    // openGameGroup and has its own counter.
    EXPECT_EQ(opened.urls,
              (std::vector<std::string>{"https://forum.example/r/bellwick", "https://chat.example/invite/bellwick"}));
    EXPECT_EQ(opened.gameGroup, 1);
}

TEST_F(SettingsPopUpTest, SupportWithTheHelpDeskOffOpensTheCommunityPage) {
    SettingsPopUp* popUp = openSettings();
    ASSERT_NE(popUp, nullptr);
    popUp->supportButton->onClick();
    EXPECT_EQ(opened.gameGroup, 1);
}

// A button that hands over to another window: the window opens, settings hides, and closing that window
// brings a fresh settings window back.
struct HandOverCase {
    const char* name;
    // A member pointer, because no window exists yet when the parameters are built; the test
    // applies it to the window it has opened. It fits only fields declared as exactly this Ref
    // type.
    engine::Ref<GGButton> SettingsPopUp::*button;
};

class SettingsHandOverTest : public SettingsPopUpTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(SettingsHandOverTest, TheNextWindowOpensSettingsHidesAndClosingItBringsSettingsBack) {
    SettingsPopUp* first = openSettings();
    ASSERT_NE(first, nullptr);
    // `first` is a plain pointer and the window is destroyed during the waits below; the Ref is
    // what can still be asked whether it exists.
    engine::Ref<SettingsPopUp> held(first);
    (first->*GetParam().button)->onClick();
    EXPECT_TRUE(first->hideStarted());
    PopUp* next = nullptr;
    // One body serves three cases, so it looks for each possible window type and keeps the one
    // that turns up; How to Play arrives as a MessagePopUp.
    stepUntil([&] {
        if (auto* info = openPopUp<InfoPopUp>()) next = info;
        if (auto* language = openPopUp<LanguageSettingPopUp>()) next = language;
        if (auto* howTo = openPopUp<MessagePopUp>()) next = howTo;
        return next != nullptr;
    });
    ASSERT_NE(next, nullptr);
    // The old window must be gone before the next one is closed. Otherwise the final wait could
    // find the first settings window again and pass without a fresh one.
    stepUntil([&] { return !held; });
    EXPECT_EQ(openPopUp<SettingsPopUp>(), nullptr);
    closeAsPlayer(*next);
    SettingsPopUp* again = waitForPopUp<SettingsPopUp>();
    ASSERT_NE(again, nullptr);
}

// The name field becomes part of the test name, so it must be unique in the list and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, SettingsHandOverTest,
                         ::testing::Values(HandOverCase{"About", &SettingsPopUp::infoButton},
                                           HandOverCase{"Language", &SettingsPopUp::languageButton},
                                           HandOverCase{"HowToPlay", &SettingsPopUp::howToPlayButton}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPopUpTest, EditProfileHandsOverAndItsCloseBringsSettingsBack) {
    SettingsPopUp* first = openSettings();
    ASSERT_NE(first, nullptr);
    first->editProfileButton->onClick();
    EXPECT_EQ(opened.editProfile, 1);
    EXPECT_TRUE(first->hideStarted());
    waitUntilGone(*first);
    ASSERT_TRUE(editProfileClosed);
    // Plays the closing of the profile editor; until this call nothing asks for settings to
    // return.
    editProfileClosed();
    EXPECT_NE(waitForPopUp<SettingsPopUp>(), nullptr);
}

TEST_F(SettingsPopUpTest, TheAboutWindowWithoutADisplayIdShowsNoPlayerIdLabel) {
    InfoPopUp::createPopUp(town);
    InfoPopUp* popUp = waitForPopUp<InfoPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "About");
    EXPECT_FALSE(popUp->labelPlayerID->gameObject().activeSelf());
    EXPECT_TRUE(popUp->labelGameVersion->text().starts_with("Your game version: "));
    popUp->privacyPolicyButton->onClick();
    popUp->termsOfUseButton->onClick();
    // Stops the test here if an entry is missing, before the index below could run past the end.
    ASSERT_EQ(opened.urls.size(), 2u);
    EXPECT_TRUE(opened.urls[0].ends_with("/privacy-policy-bellwick"));
}

TEST_F(SettingsPopUpTest, TheAboutWindowShowsTheDisplayIdUnderItsCaption) {
    auto player = std::make_shared<Player>();
    player->displayId = "BW-4711";
    // Set before the window is created, since nothing later in the test refreshes the label.
    queue.api.setPlayerFromBackend(player);
    InfoPopUp::createPopUp(town);
    InfoPopUp* popUp = waitForPopUp<InfoPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->labelPlayerID->gameObject().activeSelf());
    EXPECT_EQ(popUp->labelPlayerID->text(), "Your player identifier:\nBW-4711");
}

struct SwitchCase {
    const char* name;
    SettingsButton::Mode mode;
    // The KeyValue key under which the switch stores 0 for off and 1 for on.
    std::string_view key;
};

class SettingsSwitchTest : public SettingsPopUpTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingsSwitchTest, ReadsOnWithoutAStoredValueAndTwoPressesRestoreValueAndIcon) {
    SettingsPopUp* popUp = openSettings();
    ASSERT_NE(popUp, nullptr);
    step();
    SettingsButton* toggle = nullptr;
    // Both switches are components of the same type in one window, so only the mode tells them
    // apart.
    for (SettingsButton* candidate : popUp->gameObject().getComponentsInChildren<SettingsButton>()) {
        if (candidate->mode == GetParam().mode) toggle = candidate;
    }
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->settingValue());
    // Copied as text before the first press changes the sprite, to compare with after the second.
    const std::string onIcon = toggle->icon->spriteName();
    toggle->button->onClick();
    EXPECT_FALSE(toggle->settingValue());
    // The fallback -1 tells a stored 0 from a missing value. The stored value goes from nothing to
    // 0 and then to 1, so the second press writes "on" instead of removing the key.
    EXPECT_EQ(KeyValue::readInt(GetParam().key, -1), 0);
    EXPECT_EQ(toggle->icon->spriteName(), toggle->spriteOff);
    toggle->button->onClick();
    EXPECT_TRUE(toggle->settingValue());
    EXPECT_EQ(KeyValue::readInt(GetParam().key, -1), 1);
    EXPECT_EQ(toggle->icon->spriteName(), onIcon);
}

INSTANTIATE_TEST_SUITE_P(Switches, SettingsSwitchTest,
                         ::testing::Values(SwitchCase{"Music", SettingsButton::Mode::Music, SoundManager::MUSIC_STATE},
                                           SwitchCase{"Sound", SettingsButton::Mode::Sound, SoundManager::SOUND_STATE}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw
