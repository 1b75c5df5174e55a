/*
 * Keeps one process-wide pointer to the installed friend actions and hands out a do-nothing object
 * while it is null, so callers need no null test.
 */
#include "town/map/town_scene/friend_visit_friends.h"

namespace bw {

namespace {

class NoFriendActions final : public IFriendVisitFriends {
public:
    bool canDeleteFriend(const PlayerShort&) const override { return false; }
    bool canAddFriend(const PlayerShort&) const override { return false; }
    bool isValidFriendCandidate(const PlayerShort&) const override { return false; }
    void sendFriendRequest(const PlayerShort&) override {}
    void deleteFriend(const PlayerShort&) override {}
};

// Returns a reference to the pointer itself, so install() can write through it.
IFriendVisitFriends*& installedFriends() {
    // The slot the composition root fills.
    static IFriendVisitFriends* installed = nullptr;
    return installed;
}

}  // namespace

// Looked up on each call; a reference kept by a caller would miss a later install().
IFriendVisitFriends& FriendVisitFriends::current() {
    // Stateless: what runs without installed friend actions.
    static NoFriendActions none;
    IFriendVisitFriends* installed = installedFriends();
    return installed ? *installed : none;
}

void FriendVisitFriends::install(IFriendVisitFriends* friends) {
    installedFriends() = friends;
}

bool FriendVisitFriends::isInstalled() {
    return installedFriends() != nullptr;
}

}  // namespace bw
