#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/runtime/manager.h"
#include "core/subjects/behavior_subject.h"
#include "game/economy/wallet/player_balances.h"
#include "record/pending/pending_action.h"

namespace bw {

class Player;

// One observable amount per named currency for the screens; balances change only through two pending actions.
class BalancesManager : public Manager<BalancesManager> {
public:
    // Follows every published record.
    void init() override;

    // The observable amount of a currency, made on first request and kept; it holds the latest record's amount
    // (0 before any record). An empty id logs an error and answers a subject that stays 0.
    BehaviorSubject<std::int32_t>& getBalance(std::string_view currency);
    // None before the first record.
    const std::optional<PlayerBalances>& currentBalances() const { return currentBalances_; }

    void addToBalance(std::string_view currency, std::int32_t amount);
    void subtractFromBalance(std::string_view currency, std::int32_t amount, PendingActionMode mode);

    void setNewBalances(const PlayerBalances& balances);

private:
    void onPlayerUpdated(const Player& player);

    std::map<std::string, std::unique_ptr<BehaviorSubject<std::int32_t>>, std::less<>> balanceSubjects_;
    std::optional<PlayerBalances> currentBalances_;
    BehaviorSubject<std::int32_t> emptyIdBalance_{0};
};

}  // namespace bw
