#pragma once

#include "core/runtime/singleton.h"

namespace bw {

// The royale ticket: never owned in this build, so the royale rewards stay out of reach.
class BattlePassRoyaleTicketManager : public Singleton<BattlePassRoyaleTicketManager> {
public:
    bool isRoyaleTicketBought() const { return false; }
};

}  // namespace bw
