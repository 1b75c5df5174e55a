#pragma once

#include "session/social/social.h"

#include <optional>
#include <string>

namespace bw {

// Posts to the player's feed through the network's graph.
class FacebookShare : public SocialShare {
public:
    // What a sharing page of the game's own shows; the link then carries it.
    struct SharePart {
        std::string picture;
        std::string name;
        std::string description;
    };

    // A sharing page of the game's own; none in this build (the share's url is the link).
    static inline std::optional<std::string> BackendShareUrl;

    void share(const Share& shareInfo, CallbackSuccess callback) override;

    // The feed post's link: the share's url, or the sharing page with the URL-escaped Base64 of the SharePart's
    // JSON.
    static std::string linkOf(const Share& shareInfo);
};

}  // namespace bw
