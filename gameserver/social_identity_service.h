#pragma once

#include "gameserver/game_endpoints.h"
#include "gameserver/sqlite_connection.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace bw::gameserver {

// The identity service of the stand-in social network and sign-in service, hosted by the local game server.
// An account is a user id of a kind ("facebook", "apple.identity") with a password: the account's first log-in
// sets the password, kept as a salted PBKDF2 key; a log-in with the right password answers the account's token
// (socialTokenOf under the server's secret). The stand-ins reach it at SocialTokenIssuer::kLogInPath. Passwords
// and tokens are never logged.
class SocialIdentityService {
public:
    static constexpr int kPasswordIterations = 20000;
    static constexpr std::size_t kMaxFieldBytes = 256;

    // Keeps its accounts in a table of the database file.
    SocialIdentityService(const std::filesystem::path& databaseFile, std::string secret);

    // A log-in request, the JSON object {"kind", "user", "password"}: 200 with {"token"}; 403 for a wrong
    // password; 400 for a malformed request.
    HttpReply logIn(std::string_view body);

private:
    // Whether the password is the account's, setting it when the account is new.
    bool checkPassword(std::string_view kind, std::string_view user, std::string_view password);

    std::string secret_;
    std::mutex mutex_;
    SqliteConnection connection_;
};

}  // namespace bw::gameserver
