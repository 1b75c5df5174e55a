#pragma once

#include "platform/async/task.h"
#include "platform/net/http_client.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bw::devices {

// What a token of the stand-in social network or sign-in service vouches for.
namespace SocialTokenKind {
inline constexpr std::string_view Facebook = "facebook";
inline constexpr std::string_view AppleIdentity = "apple.identity";
inline constexpr std::string_view Apple = "apple";
}  // namespace SocialTokenKind

// An account of the stand-in social network or sign-in service: what the player types into its log-in prompt.
struct SocialAccount {
    std::string user;
    std::string password;
};

// The identity service the stand-ins log their accounts in with: the local game server's, below its address.
// It answers the account's token, which only the server can make; none when it refuses the account (a wrong
// password) or cannot be reached.
class SocialTokenIssuer {
public:
    static constexpr std::string_view kLogInPath = "/stand-in/social/log-in";
    static constexpr std::chrono::seconds kTimeout{12};

    explicit SocialTokenIssuer(std::string serverUrl);

    // The issuer the stand-ins ask; none until the game installs one, and then they log nobody in.
    static SocialTokenIssuer* current();
    static void install(std::unique_ptr<SocialTokenIssuer> issuer);

    async::Task<std::optional<std::string>> tokenFor(std::string_view kind, SocialAccount account);

private:
    std::string serverUrl_;
    // Made on the first log-in, so that a game that never logs in starts no transfer thread.
    std::unique_ptr<net::HttpClient> http_;
};

}  // namespace bw::devices
