#pragma once

#include "platform/async/task.h"
#include "record/api/social_auth_data.h"

#include <optional>

namespace bw {

class ApiV2;

// The game server's exchange of a temporary sign-in credential for a permanent one.
class IAppleTokenExchange {
public:
    virtual ~IAppleTokenExchange() = default;
    virtual async::Task<std::optional<SocialAuthData>> exchangeAppleLogInTemporaryToken(SocialAuthData temporary) = 0;
};

// The exchange through the game-server client ("/api/apple-token/").
class ApiAppleTokenExchange : public IAppleTokenExchange {
public:
    explicit ApiAppleTokenExchange(ApiV2& api) : api_(api) {}
    async::Task<std::optional<SocialAuthData>> exchangeAppleLogInTemporaryToken(SocialAuthData temporary) override;

private:
    ApiV2& api_;
};

}  // namespace bw
