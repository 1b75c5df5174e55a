#pragma once

#include <string>

#include "record/player/player.h"
#include "record/player/player_short.h"

namespace bw {

// The names under which players are shown. Names are typed by players: print them through ui::escapeMarkup
// in labels that read markup.
namespace PlayerShortExtensions {

// The nickname; the current player's record links no social account whose first name could stand in.
std::string getDialogName(const Player& player);
// The nickname, else the translated "Player", a blank and the first four characters of the id.
std::string getFriendName(const PlayerShort& player);

}  // namespace PlayerShortExtensions

}  // namespace bw
