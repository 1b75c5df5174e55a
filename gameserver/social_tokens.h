#pragma once

#include <string>
#include <string_view>

namespace bw::gameserver {

// A token of the stand-in social network or sign-in service: standard Base64 of HMAC-SHA-256 over the kind,
// ":" and the user id, keyed with the game server's own secret. Only the server can make one.
std::string socialTokenOf(std::string_view secret, std::string_view kind, std::string_view userId);
// Whether the token is the one of that kind and user; false for any token while the secret is empty.
bool socialTokenVouchesFor(std::string_view secret, std::string_view kind, std::string_view userId,
                           std::string_view token);

}  // namespace bw::gameserver
