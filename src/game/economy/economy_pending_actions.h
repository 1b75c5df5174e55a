#pragma once

namespace bw {

class PendingActionRegistry;

// Adds the economy's pending actions that the game server replays from their parcels: coins, crystals,
// named balances, level locks, progressive prices, energy, the sale history, the daily deals, the coins-for-video
// reward and the wheel's prize. The typed energy save takes the place of the merge part's generic one. (The experience
// save is one of the merge part's saves the registry knows.)
void registerEconomyActions(PendingActionRegistry& registry);

}  // namespace bw
