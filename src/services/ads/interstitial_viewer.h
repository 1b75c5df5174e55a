#pragma once

#include <cstdint>

#include "core/callbacks/callback_types.h"
#include "services/ads/interstitial_policies.h"

namespace bw {

// Shows an interstitial the gate allows: the scene's loading overlay, "Interstitial Video" start, click and
// finish, and the end of the attempt on the device clock. The server-time checks go on around it.
class InterstitialViewer {
public:
    // callback(false) at once, with nothing shown, when the gate refuses.
    static void showInterstitial(InterstitialPlacement placement, CallbackSuccess callback);
    static void showInterstitialRoute(CallbackSuccess callback);

    // When the last attempt ended (device clock, ms); 0 at process start.
    static std::int64_t lastInterstitialTimeMs() { return lastTime(); }
    static void setLastInterstitialTimeMs(std::int64_t timeMs) { lastTime() = timeMs; }

private:
    static std::int64_t& lastTime();
};

// The launch step that shows an interstitial when the player enters the town, never on the first entry of the
// process; the launch always goes on.
class InterstitialMiniRoute {
public:
    static void miniRoute(CallbackVoid callback);
    // The next call is the first of the process again.
    static void resetFirstOpen();

private:
    static bool& isFirstOpen();
};

}  // namespace bw
