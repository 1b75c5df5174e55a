/*
 * Plain provider settings with defaults; a fresh instance asks for its own two permissions, not
 * for GamingPermissions.
 */
#pragma once

#include <string>
#include <vector>

namespace bw {

// Settings of the social network provider.
struct FacebookParams {
    static inline const std::vector<std::string> GamingPermissions = {"gaming_user_picture", "gaming_profile",
                                                                      "user_friends"};

    std::string appPrefix;
    // FacebookAuthenticate::logIn requests exactly this list.
    std::vector<std::string> permissions = {"public_profile", "user_friends"};
    // Sizes and limits are kept as text.
    std::string friendPhotoSize = "64";
    std::string invitablePhotoSize = "64";
    std::string friendsMax = "50";
    std::string invitableFriendsMax = "500";
};

}  // namespace bw
