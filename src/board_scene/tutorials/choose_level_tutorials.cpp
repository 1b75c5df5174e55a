/*
 * Runs at most one due town tutorial as a step of the town's launch and then hands control back.
 * miniRoute asks the runners in list order with the player's level, and calls back directly when
 * none is due or no services are installed.
 */
#include "board_scene/tutorials/choose_level_tutorials.h"

#include <memory>

#include "board_scene/tutorials/daily_bonus_tutorial.h"
#include "board_scene/tutorials/friends_tutorial.h"

namespace bw {

std::vector<ChooseTutorialRunner>& ChooseLevelTutorials::tutorials() {
    // Instance storage: the runners, made once per process.
    static std::vector<ChooseTutorialRunner> runners{DailyBonusTutorial::onBeforeLevel(),
                                                     FriendsTutorial::onBeforeLevel()};
    return runners;
}

std::optional<ChooseTutorialRunner> ChooseLevelTutorials::getNextTutorial() {
    ITownTutorialServices* services = TownTutorialServices::current();
    if (!services) return std::nullopt;
    const std::int32_t level = services->playerLevel();
    for (const ChooseTutorialRunner& runner : tutorials()) {
        if (runner.isTimeForTutorial && runner.isTimeForTutorial(level)) return runner;
    }
    return std::nullopt;
}

void ChooseLevelTutorials::miniRoute(CallbackVoid callback) {
    const std::optional<ChooseTutorialRunner> next = getNextTutorial();
    if (!next || !next->startTutorial) {
        if (callback) callback();
        return;
    }
    // The services are installed here, since getNextTutorial finds no runner without them.
    next->startTutorial(TownTutorialServices::current()->activeTownScene(), ensureOnlyOnce(std::move(callback)));
}

CallbackVoid ChooseLevelTutorials::ensureOnlyOnce(CallbackVoid fn) {
    auto called = std::make_shared<bool>(false);
    // Copies of the returned function share one flag, so a second call through another copy does
    // nothing either.
    return [fn = std::move(fn), called] {
        if (*called) return;
        *called = true;
        if (fn) fn();
    };
}

}  // namespace bw
