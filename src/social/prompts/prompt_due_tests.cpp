/*
 * Decides from stored keys, level and launch count whether a launch prompt is due. The rate and
 * invite tests share isDueSince(), which measures launches since the last showing against a limit
 * that grows with the launch count; the like test reads two stored flags instead. Nothing is
 * written here, so a prompt stays due until its caller marks it shown.
 */
#include "social/prompts/prompt_due_tests.h"

#include "game/economy/levels/level_manager.h"
#include "record/holders/api.h"
#include "social/prompts/invite_friends.h"
#include "social/prompts/rate_game_pop_up.h"

namespace bw::PromptDueTests {

namespace {

struct Thresholds {
    std::int32_t upTo19;
    std::int32_t upTo49;
    std::int32_t upTo99;
    std::int32_t from100;
};

// A player who already rated or accepted gets the longer row, except from launch 100 on, where
// both rows agree.
constexpr Thresholds kRate{4, 9, 19, 49};
constexpr Thresholds kRated{9, 19, 39, 49};
constexpr Thresholds kInvite{7, 14, 24, 54};
constexpr Thresholds kInvited{12, 24, 44, 54};

// Due when never shown (0) or more launches passed since the last showing than the band's threshold.
bool isDueSince(std::int32_t last, std::int32_t launch, const Thresholds& band) {
    if (last == 0) return true;
    // The band follows the current launch, not the last one. Unrated at launch 25 the limit is 9:
    // last shown at 15 gives 10 and is due, at 16 gives 9 and is not.
    const std::int32_t threshold = launch <= 19   ? band.upTo19
                                   : launch <= 49 ? band.upTo49
                                   : launch <= 99 ? band.upTo99
                                                  : band.from100;
    return launch - last > threshold;
}

}  // namespace

bool isRateDue(std::int32_t level, std::int32_t launch) {
    if (level < 3) return false;
    return isDueSince(RateGamePopUp::getLastShownLaunch(), launch, RateGamePopUp::isRated() ? kRated : kRate);
}

bool isLikeDue(const MiniRouteParams& args, std::int32_t level) {
    if (args.freshStart || args.inviteFriendsPopUpWasJustShown) return false;
    if (level < 16 || level > 49) return false;
    if (args.rateGamePopUpWasJustShown) return false;
    return !LikeGamePopUp::isShown() && !LikeGamePopUp::isLiked();
}

bool isInviteDue(const MiniRouteParams& args, std::int32_t level, std::int32_t launch) {
    if (args.freshStart || args.rateGamePopUpWasJustShown || args.likePopUpWasJustShown) return false;
    if (level <= 4) return false;
    return isDueSince(InviteFriendsPopUp::getLastShownLaunch(), launch,
                      InviteFriendsPopUp::isInvited() ? kInvited : kInvite);
}

std::int32_t playerLevel() {
    return LevelManager::Instance().currentLevel();
}

std::int32_t playerLaunch() {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    return player ? player->launch : 0;
}

}  // namespace bw::PromptDueTests
