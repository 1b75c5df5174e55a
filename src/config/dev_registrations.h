#pragma once

namespace bw {

#if BW_DEV_BUILD
// Development builds: features this build registers nothing for, registered by a setting so they can be played.
struct DevRegistrations {
    // "dev.dailyTasks" = "on": the main world gets its daily deliveries and its daily timed goal.
    static bool dailyTasks();
    // "dev.interstitialVideos" = "on": the framework's paced interstitial layer is set up with the managers.
    static bool interstitialVideos();
    // "dev.crossPromo" = "on": the promotion gets the catalogue "promo/promo_games" and Quillfen's custom route.
    static bool crossPromo();
};
#endif

}  // namespace bw
