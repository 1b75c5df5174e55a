/*
 * Runs the like prompt and opens the community page. miniRoute tests, flags and records the
 * prompt, startLikeRoute opens LikeGamePopUp on a shared PromptRun, and a like leads through
 * startLike to openGroup, which chooses between the app and the web site.
 */
#include "social/prompts/like_mini_route.h"

#include <exception>
#include <string>
#include <utility>

#include "config/game_config.h"
#include "platform/engine/log.h"
#include "services/native/native_plugins.h"
#include "social/prompts/prompt_due_tests.h"
#include "social/prompts/rate_game_pop_up.h"

namespace bw {

namespace {

constexpr const char* kFacebookPackage = "com.facebook.katana";
constexpr const char* kFacebookSite = "https://www.facebook.com/";

}  // namespace

void LikeMiniRoute::miniRoute(GameScene* scene, MiniRouteParams& args, CallbackVoid callback) {
    if (!isTimeToShow(args)) {
        if (callback) callback();
        return;
    }
    args.likePopUpWasJustShown = true;
    // Recorded before the pop-up opens, so the showing counts even when the player closes it
    // without liking.
    LikeGamePopUp::markShown();
    startLikeRoute(scene, std::move(callback));
}

bool LikeMiniRoute::isTimeToShow(const MiniRouteParams& args) {
    return PromptDueTests::isLikeDue(args, PromptDueTests::playerLevel());
}

void LikeMiniRoute::startLikeRoute(GameScene* scene, CallbackVoid callback) {
    const PromptRunPtr run = PromptRun::make(scene, std::move(callback));
    LikeGamePopUp::create(run->scene(), PromptRun::ender(run), [run] { startLike(run); });
}

void LikeMiniRoute::startLike(const PromptRunPtr& run) {
    // The like is recorded on the click itself; what the player then does on the page is not
    // looked at.
    LikeGamePopUp::markLiked();
    openGameGroup();
    run->end();
}

void LikeMiniRoute::openGameGroup() {
    openGroup(GameConfig::FacebookGroupId());
}

void LikeMiniRoute::openGroup(const std::string& groupId) {
    IsPackageInstalled& packages = NativePlugins::current().packages;
    const std::string appLink = "fb://page/" + groupId;
    bool inApp = packages.canUseUrlSchema(appLink);
    // The package query is skipped when the link scheme is already usable. If it throws, inApp
    // stays false and the page opens on the web site.
    try {
        inApp = inApp || packages.isPackageInstalled(kFacebookPackage);
    } catch (const std::exception& error) {
        engine::Log::warning(std::string("[LikeMiniRoute] the package manager failed: ") + error.what());
    }
    if (inApp) {
        packages.openUrl(appLink);
    } else {
        packages.openUrl(kFacebookSite + groupId + "/");
    }
}

}  // namespace bw
