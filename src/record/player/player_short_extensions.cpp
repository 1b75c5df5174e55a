/*
 * Works out the names shown for players from their profile and id.
 */
#include "record/player/player_short_extensions.h"

#include "core/translation/translation.h"

namespace bw::PlayerShortExtensions {

namespace {

// A null profile and a missing nickname both give an empty text.
std::string nicknameOf(const std::shared_ptr<PlayerProfile>& profile) {
    return profile && profile->nickname ? *profile->nickname : std::string();
}

}  // namespace

std::string getDialogName(const Player& player) {
    return nicknameOf(player.profile);
}

std::string getFriendName(const PlayerShort& player) {
    const std::string nickname = nicknameOf(player.profile);
    if (!nickname.empty()) return nickname;
    // Id "a1b2c3" gives "a1b2" after the blank; a shorter id is used whole, and a missing one
    // leaves nothing after the blank.
    return Translation::_("Player") + " " + player.fullId.value_or("").substr(0, 4);
}

}  // namespace bw::PlayerShortExtensions
