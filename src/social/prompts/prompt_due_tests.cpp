#include "social/prompts/prompt_due_tests.h"

#include "social/prompts/rate_game_pop_up.h"

namespace bw::PromptDueTests {

namespace {

std::int32_t rateThreshold(std::int32_t launch, bool rated) {
    if (launch <= 19) return rated ? 9 : 4;
    if (launch <= 49) return rated ? 19 : 9;
    if (launch <= 99) return rated ? 39 : 19;
    return 49;
}

}  // namespace

bool isRateDue(std::int32_t level, std::int32_t launch) {
    if (level < 3) return false;
    const std::int32_t last = RateGamePopUp::getLastShownLaunch();
    if (last == 0) return true;
    return launch - last > rateThreshold(launch, RateGamePopUp::isRated());
}

bool isLikeDue(const MiniRouteParams& args, std::int32_t level) {
    if (args.freshStart || args.inviteFriendsPopUpWasJustShown) return false;
    if (level < 16 || level > 49) return false;
    if (args.rateGamePopUpWasJustShown) return false;
    return !LikeGamePopUp::isShown() && !LikeGamePopUp::isLiked();
}

}  // namespace bw::PromptDueTests
