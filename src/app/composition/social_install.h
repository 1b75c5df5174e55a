#pragma once

namespace bw {

// The social screens' seams on the town: the friends button while the friends switch is on, and the friends
// pop-up the town reopens when the player comes back from a friend's town.
void installSocial();

}  // namespace bw
