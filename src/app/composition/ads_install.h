#pragma once

namespace bw {

// The ad facade's start-up: the network's configuration and the rewarded flag when the first loading starts,
// its initialisation in the consent list, the preload before every scene and the interstitial steps.
void installAds();

}  // namespace bw
