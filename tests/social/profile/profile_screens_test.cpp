/*
 * Opens the name, avatar and edit-profile windows over the fixture's town and checks what they do
 * to the player's profile. A change is followed through three places: the profile object, the
 * queued action that carries it, and the log. The windows chain into each other, with the edit
 * window opening the name or avatar window and coming back after it, while the first caller's
 * callback waits for the end of the chain. `closed_` counts that callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/storage/key_value.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "record/holders/api.h"
#include "social/profile/change_player_name_pop_up.h"
#include "social/profile/edit_profile_pop_up.h"
#include "social/profile/player_avatar_pop_up.h"
#include "social/social_screens_fixture.h"

namespace bw {
namespace {

using Mode = ChangePlayerNamePopUp::Mode;

class ProfileScreensTest : public test::SocialScreensFixture {
protected:
    // The returned window must be checked against null before use; the callback given to it raises
    // `closed_`.
    ChangePlayerNamePopUp* openName(Mode mode) {
        ChangePlayerNamePopUp::createPopUp(town, mode, [this] { ++closed_; });
        return waitForPopUp<ChangePlayerNamePopUp>();
    }
    // A reference into the current player's own record: what a test writes here before opening a
    // window is what that window shows.
    PlayerProfile& profile() { return *queue.api.currentPlayer()->profile; }
    std::vector<JSONObject> nameActions() const { return queued("social.change-nickname"); }
    std::vector<JSONObject> avatarActions() const { return queued("social.change-avatar"); }
    int closed_ = 0;
};

TEST_F(ProfileScreensTest, TheFirstOpeningHintsTheDefaultAndOkSendsTheUnchangedNames) {
    ChangePlayerNamePopUp* popUp = openName(Mode::ChangeNickname);
    ASSERT_NE(popUp, nullptr);
    // On a first opening the default name is only a hint behind an empty field, so pressing OK has
    // no new name to store.
    EXPECT_TRUE(popUp->searchInput->value().empty());
    EXPECT_EQ(popUp->searchInput->placeholder(), "Friend");
    // The shown mark is kept per mode, so opening the nickname window leaves the pet window's
    // first opening untouched.
    EXPECT_TRUE(KeyValue::readBool("changename.shown.ChangeNickname"));
    EXPECT_FALSE(KeyValue::readBool("changename.shown.ChangePetName"));
    popUp->onButtonClick();
    const std::vector<JSONObject> sent = nameActions();
    ASSERT_EQ(sent.size(), 1u);
    // The action is queued even without a change and carries the names as they are, here both
    // empty, while no change_name event is logged.
    EXPECT_EQ(sent[0].ToString(), R"({"nick":"","petName":""})");
    EXPECT_FALSE(logContains("change_name"));
    EXPECT_EQ(closed_, 1) << "OK closes through the close path";
}

TEST_F(ProfileScreensTest, ALaterOpeningFillsTheFieldSoOkStoresTheShownDefault) {
    // Stands for an earlier opening: the field now starts with "Friend" as real text, and OK
    // stores it as if typed.
    KeyValue::writeBool("changename.shown.ChangeNickname", true);
    ChangePlayerNamePopUp* popUp = openName(Mode::ChangeNickname);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->searchInput->value(), "Friend");
    popUp->onButtonClick();
    EXPECT_EQ(profile().nickname.value_or(""), "Friend");
    EXPECT_TRUE(logContains("logEvent change_name\\tcharacter_name=(string)Friend   character_type=(string)player"));
}

TEST_F(ProfileScreensTest, ThePetNameModeChangesOnlyTheDogsName) {
    // Set beforehand because the action carries both names: the pet window has to send "Ann" back
    // unchanged.
    profile().nickname = "Ann";
    ChangePlayerNamePopUp* popUp = openName(Mode::ChangePetName);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->searchInput->placeholder(), "Dog");
    popUp->searchInput->setValue("Rex");
    popUp->onButtonClick();
    ASSERT_EQ(nameActions().size(), 1u);
    EXPECT_EQ(nameActions()[0].ToString(), R"({"nick":"Ann","petName":"Rex"})");
    EXPECT_EQ(profile().petName, "Rex");
    EXPECT_TRUE(logContains("character_type=(string)dog"));
}

TEST_F(ProfileScreensTest, TheFieldTakesTwentyCharactersAndAMarkupNameShowsAsTyped) {
    ChangePlayerNamePopUp* popUp = openName(Mode::ChangeNickname);
    ASSERT_NE(popUp, nullptr);
    popUp->searchInput->setValue("[ff0000]{dog} and far too long");
    // "[ff0000]" is 8 characters and "{dog}" is 5, which leaves 7 of the 20 for " and fa".
    EXPECT_EQ(popUp->searchInput->value(), "[ff0000]{dog} and fa");
    popUp->onButtonClick();
    EXPECT_EQ(profile().nickname.value_or(""), "[ff0000]{dog} and fa");
    waitUntilGone(*popUp);

    EditProfilePopUp::createPopUp(town, nullptr);
    EditProfilePopUp* edit = waitForPopUp<EditProfilePopUp>();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->playerName);
    // The brackets could be taken for markup by the label, so the test compares the plain text a
    // player would read, not the label's raw text.
    EXPECT_EQ(ui::parseMarkup(edit->playerName->text()).plain, "[ff0000]{dog} and fa");
    EXPECT_EQ(ui::parseMarkup(edit->dogName->text()).plain, "Dog");
}

TEST_F(ProfileScreensTest, EveryCloseOfTheAvatarWindowSendsTheSelection) {
    profile().avatar = 3;
    PlayerAvatarPopUp::createPopUp(town, [this] { ++closed_; });
    PlayerAvatarPopUp* popUp = waitForPopUp<PlayerAvatarPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->selectedAvatar(), 3);
    // Slot 0 is the social photo and slots 1 to 8 are the avatars, so a button's index is also its
    // avatar number.
    ASSERT_EQ(popUp->allButtons.size(), 9u);
    EXPECT_TRUE(popUp->allButtons[3]->checkMark->activeSelf());
    EXPECT_FALSE(popUp->allButtons[0]->checkMark->activeSelf());
    EXPECT_FALSE(popUp->facebookPhoto->gameObject().activeSelf()) << "no social log-in in this build";
    // Nothing was chosen, yet closing still sends the current avatar, 3.
    closeAsPlayer(*popUp);
    ASSERT_EQ(avatarActions().size(), 1u);
    EXPECT_EQ(avatarActions()[0].ToString(), R"({"avatar":3})");
    EXPECT_EQ(closed_, 1);
}

TEST_F(ProfileScreensTest, ChoosingAnAvatarSelectsItAndClosesTheWindow) {
    PlayerAvatarPopUp::createPopUp(town, nullptr);
    PlayerAvatarPopUp* popUp = waitForPopUp<PlayerAvatarPopUp>();
    ASSERT_NE(popUp, nullptr);
    // The click is held back until the window accepts clicks.
    stepUntil([&] { return popUp->canAcceptClicks(); });
    popUp->allButtons[5]->onAvatarClick();
    EXPECT_TRUE(popUp->allButtons[5]->checkMark->activeSelf());
    ASSERT_EQ(avatarActions().size(), 1u);
    EXPECT_EQ(avatarActions()[0].ToString(), R"({"avatar":5})");
    EXPECT_EQ(profile().avatar, 5);
    popUp->allButtons[0]->onAvatarClick();
    // The count stays at 1, so neither the photo slot nor the closing that follows a choice sends
    // a second action.
    EXPECT_EQ(avatarActions().size(), 1u) << "the photo slot does nothing without a social log-in";
}

TEST_F(ProfileScreensTest, TheEditChainComesBackAfterEachWindowAndClosesToItsCaller) {
    EditProfilePopUp::createPopUp(town, [this] { ++closed_; });
    EditProfilePopUp* edit = waitForPopUp<EditProfilePopUp>();
    ASSERT_NE(edit, nullptr);
    edit->playerNameButton->onClick();
    ChangePlayerNamePopUp* name = waitForPopUp<ChangePlayerNamePopUp>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->activeMode(), Mode::ChangeNickname);
    EXPECT_EQ(closed_, 0) << "leaving for the name window does not close the chain";
    name->searchInput->setValue("Ann");
    name->onButtonClick();
    // `edit` is fetched again after each side window; the earlier pointer belongs to a window that
    // has already made way.
    edit = waitForPopUp<EditProfilePopUp>();
    ASSERT_NE(edit, nullptr);
    // The window that comes back shows the new name, so it reads the profile afresh.
    EXPECT_EQ(edit->playerName->text(), "Ann");
    edit->avatarButton->onClick();
    PlayerAvatarPopUp* avatars = waitForPopUp<PlayerAvatarPopUp>();
    ASSERT_NE(avatars, nullptr);
    closeAsPlayer(*avatars);
    edit = waitForPopUp<EditProfilePopUp>();
    ASSERT_NE(edit, nullptr);
    closeAsPlayer(*edit);
    // Two side windows and three showings of the edit window still give the caller a single
    // callback.
    EXPECT_EQ(closed_, 1);
}

}  // namespace
}  // namespace bw
