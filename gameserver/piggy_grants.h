#pragma once

#include "gameserver/grant_context.h"

#include "record/pending/pending_action.h"
#include "record/player/player.h"

#include <cstdint>

namespace bw::gameserver {

// The piggy bank: its named balances change only by a purchase's benefit and the payout's settlement, the bank
// stays within 0..200 and stands still while a paid payout is owed, and a payout of more crystals than one
// grant gives is the bank (or its special offer) of a purchase paid and not yet settled.
class PiggyGrants {
public:
    enum class Verdict { NotPiggy, Payout, Refused };

    struct Check {
        Verdict verdict = Verdict::NotPiggy;
        GrantRefusal refusal;
    };

    // A payout answers Payout and is then no other check's; one the piggy bank refuses answers Refused.
    Check check(const PendingAction& action, const Player& player, GrantContext& context,
                std::int32_t crystalsLimit) const;
    static bool readsRecord(const PendingAction& action);
};

}  // namespace bw::gameserver
