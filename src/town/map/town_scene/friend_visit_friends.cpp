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

NoFriendActions none;
IFriendVisitFriends* installed = nullptr;

}  // namespace

IFriendVisitFriends& FriendVisitFriends::current() {
    return installed ? *installed : none;
}

void FriendVisitFriends::install(IFriendVisitFriends* friends) {
    installed = friends;
}

bool FriendVisitFriends::isInstalled() {
    return installed != nullptr;
}

}  // namespace bw
