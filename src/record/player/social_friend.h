#pragma once

#include <memory>
#include <string>

namespace bw {

// One person on the social network, as its friends source reads them.
struct SocialFriend {
    std::string id;
    std::string name;
    std::string firstName;
    std::string photo;
};

using SocialFriendPtr = std::shared_ptr<const SocialFriend>;

}  // namespace bw
