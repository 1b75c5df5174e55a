#pragma once

namespace bw {

// The flags that the launch mini-routes of one run share, so that a later step sees what an earlier one
// showed. The steps set and read them themselves.
struct MiniRouteParams {
    bool _promo_shown = false;
    // The town's start routes have not yet run to their end in this process.
    bool freshStart = false;
    bool rateGamePopUpWasJustShown = false;
    bool likePopUpWasJustShown = false;
    bool inviteFriendsPopUpWasJustShown = false;
    bool dailyBonusWasJustShown = false;
    // The energy sale shows its pop-up in this run even when it was shown before.
    bool forcedStartEnergySale = false;

    // True the first time in a run, false afterwards.
    bool tryShowPromo() {
        if (_promo_shown) return false;
        _promo_shown = true;
        return true;
    }
};

}  // namespace bw
