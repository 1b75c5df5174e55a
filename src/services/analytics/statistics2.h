#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bw {

// The analytics facade. So far it has no providers: it only keeps the user record.
class Statistics2 {
public:
    struct UserData {
        std::string playerId;
        std::int32_t level = 0;
        std::int32_t launch = 0;
    };

    static void setPlayerContext(UserData user) { playerContext() = std::move(user); }
    static std::optional<UserData>& playerContext() {
        // Slot: filled when the game is installed.
        static std::optional<UserData> user;
        return user;
    }
};

}  // namespace bw
