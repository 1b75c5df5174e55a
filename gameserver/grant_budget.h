#pragma once

#include "gameserver/player_database.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace bw::gameserver {

// The player's tallies one batch changes. A day's budget of free grants: each kind of grant gives at most its
// budget in a server day, so that a grant within its single limit cannot be repeated without bound. A lasting
// credit: what the player paid toward something the server charges later (coins spent toward a task's price).
class GrantBudget {
public:
    // Stored tallies of the day; lasting credits are kept under the day kLasting.
    static constexpr std::int64_t kLasting = -1;
    // What the player's tally of the kind held on the day, before this batch (0 when it was of another day).
    using StoredTally = std::function<std::int64_t(std::string_view kind, std::int64_t day)>;

    GrantBudget(std::int64_t day, StoredTally stored) : day_(day), stored_(std::move(stored)) {}

    // Why the amount does not fit what is left of the kind's budget today, or none: then it counts as granted.
    std::optional<std::string> take(std::string_view kind, std::int64_t amount, std::int64_t budget);
    void credit(std::string_view kind, std::int64_t amount);
    // True when the credit held the amount (it is taken from it).
    bool debit(std::string_view kind, std::int64_t amount);
    // The whole credit, which is then empty.
    std::int64_t takeCredit(std::string_view kind);
    // What the lasting tally of the kind holds (a credit, a mark or a time the server noted).
    std::int64_t lasting(std::string_view kind) { return tally(kind, kLasting).amount; }
    void setLasting(std::string_view kind, std::int64_t amount) { tally(kind, kLasting).amount = amount; }
    // True the first time for the kind, ever (a lasting mark).
    bool takeOnce(std::string_view kind);

    struct Tally {
        std::int64_t day = 0;
        std::int64_t amount = 0;
    };
    // The tallies this batch changed, by kind.
    const std::map<std::string, Tally, std::less<>>& changed() const { return tallies_; }

private:
    Tally& tally(std::string_view kind, std::int64_t day);

    std::int64_t day_;
    StoredTally stored_;
    std::map<std::string, Tally, std::less<>> tallies_;
};

// Stores the tallies the batch changed.
void recordGrantTallies(PlayerDatabase::Transaction& transaction, const std::string& playerId,
                        const GrantBudget& budget);

}  // namespace bw::gameserver
