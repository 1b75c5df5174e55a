#pragma once

namespace bw {

class PendingActionRegistry;

// Adds the economy's pending actions that the game server replays from their parcels: coins, crystals,
// named balances and level locks. (The experience save is one of the merge part's saves the registry knows.)
void registerEconomyActions(PendingActionRegistry& registry);

}  // namespace bw
