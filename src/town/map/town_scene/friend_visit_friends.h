#pragma once

#include "record/player/player_short.h"

namespace bw {

// What the friend visit asks the friends service about the visited player. The start-up installs the friends
// manager's answers; until then no player can be added or deleted.
class IFriendVisitFriends {
public:
    virtual ~IFriendVisitFriends() = default;
    virtual bool canDeleteFriend(const PlayerShort& player) const = 0;
    virtual bool canAddFriend(const PlayerShort& player) const = 0;
    // The player could be a friend at all (a full list is why it cannot be added now).
    virtual bool isValidFriendCandidate(const PlayerShort& player) const = 0;
    // Both run in the background; their outcome is not waited for.
    virtual void sendFriendRequest(const PlayerShort& player) = 0;
    virtual void deleteFriend(const PlayerShort& player) = 0;
    // A friend's town was opened (the social analytics event).
    virtual void reportVisit() {}
};

class FriendVisitFriends {
public:
    static IFriendVisitFriends& current();
    // Not owned. nullptr uninstalls.
    static void install(IFriendVisitFriends* friends);
    // False while current() answers with the stand-in.
    static bool isInstalled();
};

}  // namespace bw
