/*
 * Checks how an avatar id and a photo address become the picture a view shows, and how a friend's
 * full avatar adds a level and an online marker to it. The views take their pictures from the
 * shared icon registry, so the fixture sets that up before a test adds a view. Tables of cases
 * cover the choice of picture and the friend's data, and the online rule is also tested alone at
 * its exact limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/json/json_object.h"
#include "core/resources/sprite_names.h"
#include "game/economy/common/record_parts.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/sprite.h"
#include "record/services/backend_server_time.h"
#include "screens/shared/avatars/friend_full_avatar.h"
#include "screens/shared/avatars/player_avatar_viewer.h"
#include "shell/resources/global_icon_storage.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

// at() throws for an id outside the table, so the expected picture of a case has to be a real
// index.
std::string avatarPicture(int id) {
    return std::string(sprite_names::kAvatars.at(static_cast<std::size_t>(id)));
}

// The shared avatar registry with the drawn pictures.
class AvatarViewsTest : public test::EngineFixture {
protected:
    // The template has to be registered before it can be instantiated by name.
    AvatarViewsTest() {
        GlobalIconStorage::registerTemplates(engine().templates());
        engine().templates().instantiate(GlobalIconStorage::kTemplate, nullptr);
        step();
    }

    static std::string shownPicture(const PlayerAvatarViewer& viewer) {
        return viewer.facebookPhoto->showSpriteAt->spriteName();
    }
};

// `avatar` and `photo` go in; `picture` and `loaded` are what must come out. An empty `loaded`
// means that no photo is requested.
struct AvatarCase {
    int avatar;
    std::string photo;
    int picture;
    std::string loaded;
};

class AvatarImageTest : public AvatarViewsTest, public ::testing::WithParamInterface<AvatarCase> {};

TEST_P(AvatarImageTest, TheIdPicksThePictureAndOnlyIdZeroOrBelowLoadsThePhoto) {
    PlayerAvatarViewer& viewer = addPlayerAvatarViewer(*engine::GameObject::create("Avatar"), 100, 1);
    PlayerProfile profile;
    profile.avatar = GetParam().avatar;
    profile.photo = GetParam().photo;
    viewer.changeAvatar(profile);
    EXPECT_EQ(shownPicture(viewer), avatarPicture(GetParam().picture));
    EXPECT_EQ(viewer.facebookPhoto->spriteUrl(), GetParam().loaded);
}

// Ids 5 and 8 show their own picture, and 5 ignores its photo. Ids 0 and -3 show picture 0 and
// request the photo when there is one. Id 9 has no picture of its own: it falls back to picture 0,
// yet doesn't load the photo.
INSTANTIATE_TEST_SUITE_P(Ids, AvatarImageTest,
                         ::testing::Values(AvatarCase{5, "http://photo/a.png", 5, ""}, AvatarCase{8, "", 8, ""},
                                           AvatarCase{0, "", 0, ""},
                                           AvatarCase{0, "http://photo/a.png", 0, "http://photo/a.png"},
                                           AvatarCase{-3, "http://photo/b.png", 0, "http://photo/b.png"},
                                           AvatarCase{9, "http://photo/a.png", 0, ""}));

TEST_F(AvatarViewsTest, AViewWithAButtonShowsTheAvatarInEveryButtonState) {
    engine::GameObject& object = *engine::GameObject::create("Avatar");
    PlayerAvatarViewer& viewer = addPlayerAvatarViewer(object, 100, 1);
    auto* button = object.addComponent<ui::Button>();
    step();
    viewer.setAvatarImage(3, "");
    // A press and a release while avatar 3 is set take the button through its states, so a state
    // that still held picture 3 would show up after the change to 5.
    button->onPress(true, {});
    button->onPress(false, {});
    viewer.setAvatarImage(5, "");
    button->onPress(true, {});
    EXPECT_EQ(shownPicture(viewer), avatarPicture(5)) << "pressed";
    button->onPress(false, {});
    EXPECT_EQ(shownPicture(viewer), avatarPicture(5)) << "normal";
    button->setIsEnabled(false);
    EXPECT_EQ(shownPicture(viewer), avatarPicture(5)) << "disabled";
}

TEST_F(AvatarViewsTest, WithoutTheAvatarRegistryAViewLogsAndKeepsItsPicture) {
    // The fixture has already created the registry, so it is removed here, with a step for the
    // removal to take effect before the view is added.
    engine::destroy(&GlobalIconStorage::Instance()->gameObject());
    step();
    PlayerAvatarViewer& viewer = addPlayerAvatarViewer(*engine::GameObject::create("Avatar"), 100, 1);
    viewer.setAvatarImage(4, "");
    EXPECT_TRUE(shownPicture(viewer).empty());
    EXPECT_TRUE(logContains("[PlayerAvatarViewer] No avatar pictures are loaded", engine::LogLevel::Error));
}

// `updated` is in milliseconds. A null `experience` gives a player without an experience record,
// which isn't the same as a record with level 0.
PlayerShort playerAt(int avatar, const char* experience, std::int64_t updated) {
    PlayerShort player;
    player.profile->avatar = avatar;
    player.experienceInfo = experience ? newRecordPart(JSONObject::createFromString(experience)) : nullptr;
    player.updated = updated;
    return player;
}

struct FullAvatarCase {
    const char* experience;
    std::int64_t secondsAgo;
    std::string level;
    bool online;
};

class FullAvatarTest : public AvatarViewsTest, public ::testing::WithParamInterface<FullAvatarCase> {};

TEST_P(FullAvatarTest, ShowsTheAvatarTheLevelAndTheMarkerOfARecentPlayer) {
    FriendFullAvatar& avatar = addFriendFullAvatar(*engine::GameObject::create("Friend"), 200, 1);
    const std::int64_t now = BackendServerTime::game().backendNow();
    // Turns the case's seconds into the milliseconds of the server clock: 5 seconds ago is now -
    // 5000.
    avatar.setPlayer(playerAt(6, GetParam().experience, now - GetParam().secondsAgo * 1000));
    EXPECT_EQ(shownPicture(*avatar.avatarViewer), avatarPicture(6));
    EXPECT_EQ(avatar.levelLabel->text(), GetParam().level);
    EXPECT_EQ(avatar.onlineSticker->activeSelf(), GetParam().online);
}

// A missing record and level 0 both show level "1". With the limit at ten minutes, 5 seconds ago
// is online, while 11 minutes and an hour ago are not.
INSTANTIATE_TEST_SUITE_P(Players, FullAvatarTest,
                         ::testing::Values(FullAvatarCase{R"({"level": 12, "experience": 3})", 5, "12", true},
                                           FullAvatarCase{R"({"level": 7})", 60 * 60, "7", false},
                                           FullAvatarCase{nullptr, 0, "1", true},
                                           FullAvatarCase{R"({"level": 0})", 11 * 60, "1", false}));

TEST(FriendOnlineTest, APlayerIsOnlineForLessThanTenMinutesAfterTheLastUpdate) {
    const std::int64_t updated = 1'700'000'000'000;
    EXPECT_TRUE(isOnlineAt(updated, updated));
    // The limit itself is excluded: ten minutes are 600,000 ms, so a player is still online after
    // 599,999 and offline at 600,000.
    EXPECT_TRUE(isOnlineAt(updated, updated + FriendFullAvatar::ONLINE_TIME - 1));
    EXPECT_FALSE(isOnlineAt(updated, updated + FriendFullAvatar::ONLINE_TIME));
    EXPECT_TRUE(isOnlineAt(updated + 5000, updated)) << "an update a little ahead of the server clock";
}

}  // namespace
}  // namespace bw
