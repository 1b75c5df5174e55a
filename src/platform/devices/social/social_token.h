#pragma once

#include <string>
#include <string_view>

namespace bw::devices {

// What a token of the stand-in social network or sign-in service vouches for.
namespace SocialTokenKind {
inline constexpr std::string_view Facebook = "facebook";
inline constexpr std::string_view AppleIdentity = "apple.identity";
inline constexpr std::string_view Apple = "apple";
}  // namespace SocialTokenKind

// A token of the stand-ins: standard Base64 of SHA-1 over the kind, ":", the user id, ":" and the salt. The
// game server checks tokens the same way, so that a user id alone does not log anybody in.
std::string socialToken(std::string_view kind, std::string_view userId, std::string_view salt);
// The setting "social.tokenSalt", shared with the game server; empty when unset.
std::string socialTokenSalt();

}  // namespace bw::devices
