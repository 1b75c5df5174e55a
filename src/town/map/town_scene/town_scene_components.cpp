/*
 * Maps launch steps to their log names and provides the shared set of town components along with
 * the route that does nothing.
 */
#include "town/map/town_scene/town_scene_components.h"

namespace bw {

std::string_view townLaunchStepName(TownLaunchStep step) {
    // The entries are indexed by the enum's value, so both lists must keep the same order: Push is
    // 5 and reads the sixth entry, "PushMiniRoute.miniRoute". A new step needs a name at the same
    // position and a larger kTownLaunchSteps.
    static constexpr std::array<std::string_view, kTownLaunchSteps> kNames = {
        "MissingItemRoute.miniRoute",     "RateMiniRoute.miniRoute",
        "LikeMiniRoute.miniRoute",        "InviteFriends.miniRouteInvite",
        "ChooseLevelTutorials.miniRoute", "PushMiniRoute.miniRoute",
        "MergeEventsRoute.miniRoute",     "CrossPromoRoute.miniRoute",
        "SalesRoute.miniRoute",           "DailyBonusRoute.miniRouteAutoOpenPopUp",
        "DecorDailyBonusRoute.miniRoute", "DecorDailyBonusOfferRoute.miniRoute",
        "PiggyEventRoute.miniRoute",      "UpdateGameRoute.miniRoute",
        "SocialLoginRoute.miniRoute",     "MultipleRewardedVideoRoute.miniRoute",
        "GrowUpEventRoute.miniRoute",     "TreasureChestEventRoute.miniRoute",
    };
    const auto index = static_cast<std::size_t>(step);
    // A value outside the enum's range gives an empty name instead of reading past the array.
    return index < kNames.size() ? kNames[index] : "";
}

MiniRoute TownSceneComponents::passOn() {
    return [](GameScene* /*scene*/, MiniRouteParams& /*args*/, CallbackVoid next) {
        // The next step is called directly, within the same call, so the launch chain does not
        // wait here.
        if (next) next();
    };
}

TownSceneComponents& TownSceneComponents::current() {
    // Slot: filled when the game is installed.
    static TownSceneComponents components;
    return components;
}

}  // namespace bw
