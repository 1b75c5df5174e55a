#pragma once

#include "session/social/facebook_params.h"
#include "session/social/social.h"

#include <memory>
#include <string>
#include <vector>

namespace bw {

// The player's friends on the social network, loaded through its graph. A load replaces its list; a failed
// one empties it. Made shared: an answer after the source is gone changes nothing.
class FacebookFriends : public SocialFriends, public std::enable_shared_from_this<FacebookFriends> {
public:
    explicit FacebookFriends(FacebookParams params) : params_(std::move(params)) {}

    void initFriends(CallbackSuccess callback) override;
    void initInvitableFriends(CallbackSuccess callback) override;
    std::vector<SocialFriend> gameFriends() const override { return gameFriends_; }
    std::vector<SocialFriend> invitableFriends() const override { return invitableFriends_; }

private:
    using List = std::vector<SocialFriend> FacebookFriends::*;
    void load(const std::string& path, const std::string& photoSize, const std::string& limit, List into,
              CallbackSuccess callback);

    FacebookParams params_;
    std::vector<SocialFriend> gameFriends_;
    std::vector<SocialFriend> invitableFriends_;
};

}  // namespace bw
