/*
 * Builds another player's avatar and fills it from a short player record. addFriendFullAvatar
 * creates the picture, the level badge and the online marker and stores them in the component;
 * setPlayer then updates those that are present and compares the record's time with the server
 * clock.
 */
#include "screens/shared/avatars/friend_full_avatar.h"

#include <string>

#include "core/resources/sprite_names.h"
#include "game/economy/common/record_parts.h"
#include "game/economy/levels/player_experience.h"
#include "record/services/backend_server_time.h"
#include "shell/loading_scene/plain_widgets.h"

namespace bw {

namespace {

const render::Color kLevelInk = render::Color::fromBytes(92, 52, 8);

}  // namespace

bool isOnlineAt(std::int64_t updated, std::int64_t now) {
    // The limit itself is excluded: 599999 ms ago is online, 600000 is not. An updated time later
    // than now gives a negative difference and counts as online.
    return now - updated < FriendFullAvatar::ONLINE_TIME;
}

void FriendFullAvatar::setPlayer(const PlayerShort& player) {
    // A record without a profile leaves the current picture unchanged.
    if (avatarViewer && player.profile) avatarViewer->changeAvatar(*player.profile);
    if (levelLabel) {
        const std::int32_t level = readRecordPart<PlayerExperience>(player.experienceInfo).level;
        levelLabel->setText(std::to_string(level > 0 ? level : 1));
    }
    if (engine::GameObject* sticker = onlineSticker.get())
        sticker->setActive(isOnlineAt(player.updated, BackendServerTime::game().backendNow()));
}

FriendFullAvatar& addFriendFullAvatar(engine::GameObject& object, int side, int depth) {
    const float half = static_cast<float>(side) / 2.0f;
    auto* avatar = object.addComponent<FriendFullAvatar>();
    avatar->avatarViewer = &addPlayerAvatarViewer(placeObject("Avatar", object, 0.0f, 0.0f), side, depth);

    // Sizes scale with the side in whole numbers: a side of 200 gives a badge of 90, digits of 36
    // and a marker of 50.
    const int badgeSide = side * 9 / 20;
    engine::GameObject& badge = placeObject("LevelBadge", object, -half * 0.72f, -half * 0.72f);
    addBlock(badge, badgeSide, badgeSide, render::Color::white(), depth + 1).setSprite(sprite_names::kLevelBadge);
    ui::Label& level = addLabel(placeObject("Level", badge, 0.0f, 0.0f), "1", badgeSide * 2 / 5, kLevelInk, depth + 2);
    level.setFont(render::FontFace::Bold);
    level.setSize(badgeSide, badgeSide);
    avatar->levelLabel = &level;

    const int stickerSide = side / 4;
    engine::GameObject& sticker = placeObject("OnlineSticker", object, half * 0.78f, half * 0.78f);
    addBlock(sticker, stickerSide, stickerSide, render::Color::white(), depth + 1)
        .setSprite(sprite_names::kOnlineSticker);
    // Hidden until setPlayer has a time to judge by.
    sticker.setActive(false);
    avatar->onlineSticker = &sticker;
    return *avatar;
}

}  // namespace bw
