/*
 * Assembles the start-up task tree and hands it to the loading scene. Basic steps come first; then
 * the consent and resource lists run as forks beside the main list, which goes on to the social
 * step and the log-in. Requirements connect the forks: one list marks a requirement and another
 * waits for it, so the order of forks and waits decides whether the start-up can proceed. Later
 * parts are built through delayed tasks, so they see the services as they are at that moment.
 */
#include "shell/entry/initial_game_loader.h"

#include <fmt/format.h>

#include <memory>

#include "platform/async/scheduler.h"
#include "platform/engine/log.h"
#include "shell/entry/analytics_loading.h"
#include "shell/entry/essential_loading.h"
#include "shell/entry/resources_loading.h"
#include "shell/entry/social_loading.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading_scene/load_game.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/translation/translation_loading_tasks.h"

namespace bw {

namespace {

// Ends when the ad network answers, or after the time-out (logged) when it never does.
ILoadingTaskV2Ptr adNetworkInitTask() {
    return LoadingTaskV2::create("RewardedAds.init", [](CallbackVoid done) {
        const auto& initAdNetwork = StartUpServices::current().initAdNetwork;
        // Without an initialiser there is nothing to wait for, so the step ends at once and the
        // consent list goes on.
        if (!initAdNetwork) {
            done();
            return;
        }
        async::Scheduler::require().schedule(InitialGameLoader::kAdNetworkAnswerTimeoutSeconds, [done](bool abandoned) {
            if (abandoned) return;
            engine::Log::warning(fmt::format("[InitialGameLoader] the ad network did not answer in {} s; going on",
                                             InitialGameLoader::kAdNetworkAnswerTimeoutSeconds));
            done();
        });
        initAdNetwork(done);
    });
}

}  // namespace

const LoadingRequirement& InitialGameLoader::maxConsent() {
    static const LoadingRequirement requirement("MaxConsent");
    return requirement;
}

std::vector<LoadingRequirement> InitialGameLoader::heavyTasks() {
    return {TranslationLoadingTasks::loadingRequirement(), ResourcesLoading::loadingRequirement()};
}

std::vector<LoadingRequirement> InitialGameLoader::oneTimeTasks() {
    // Built on heavyTasks, so a requirement added there is also included here.
    std::vector<LoadingRequirement> requirements = heavyTasks();
    requirements.push_back(maxConsent());
    requirements.push_back(AnalyticsLoading::loadingRequirement());
    return requirements;
}

void InitialGameLoader::startInitialLoading() {
    LoadingScene::executeLoadingTaskInteractive("InitialGameLoader::startInitialLoading", LoadingScene::Style::Loading,
                                                getInitialGameLoadingTask(), nullptr);
}

ILoadingTaskV2Ptr InitialGameLoader::getInitialGameLoadingTask() {
    auto list = std::make_shared<LoadingTaskListV2>("InitialGameLoader");
    list->addTask(LoadingTaskV2::createSkipFrame(), 1);
    // Delayed, so the tree below is built, and rewarded video configured, only after the skipped
    // frame.
    list->addTask(LoadingTaskV2::createDelayed(DelayedTask(createFirstLoadingTasks)), 99);
    return list;
}

ILoadingTaskV2Ptr InitialGameLoader::createFirstLoadingTasks(ILoadingTaskContext& /*context*/) {
    configureRewardedVideo();
    auto list = std::make_shared<LoadingTaskListV2>("InitialGameLoader.FirstLoadingTasks");
    // Not forked: the forks below start only after the basic steps are through.
    list->addTask(EssentialLoading::getPreConsentLoadingTasks(), 9);
    // Has to be a fork. The terms check inside may wait for the resources requirement, and the
    // resources task is only added next; in line, the list would wait for a step it could not
    // reach.
    list->addTask(LoadingTaskV2::forkTask(getConsentTask()), 5);
    list->addTask(LoadingTaskV2::forkTask(ResourcesLoading::getResourcesLoadingTask()), 25);
    list->addTask(EssentialLoading::getPostConsentLoadingTasks(), 5);
    // Only the social step is awaited here. Analytics waits for the log-in, which comes with the
    // final tasks, so waiting for analytics at this point would stall the list.
    list->addTask(LoadingTaskV2::waitFor(SocialLoading::loadingRequirement()), 1);
    list->addTask(LoadingTaskV2::createDelayed(DelayedTaskSimple(createFinalLoadingTasks)), 60);
    return list;
}

ILoadingTaskV2Ptr InitialGameLoader::getConsentTask() {
    auto list = std::make_shared<LoadingTaskListV2>("InitialGameLoader.getConsent");
    list->addTask(adNetworkInitTask(), 90);
    // Delayed so that the consent state is read after the ad network step, not when this list is
    // built.
    list->addTask(LoadingTaskV2::createDelayed(DelayedTaskSimple(checkConsentLater)), 1);
    // Reached also when no terms window was needed, so those waiting for the requirement, such as
    // analytics, are released either way.
    list->addTask(LoadingTaskV2::finish(maxConsent()), 1);
    return list;
}

ILoadingTaskV2Ptr InitialGameLoader::checkConsentLater() {
    const StartUpServices& services = StartUpServices::current();
    // The terms step is added only if a check exists and it reports no consent; otherwise an empty
    // task lets the list continue.
    if (!services.hasTermsConsent || services.hasTermsConsent()) return LoadingTaskV2::empty();
    auto list = std::make_shared<LoadingTaskListV2>("InitialGameLoader.checkConsent");
    // Translations and resources must be loaded before the terms window is shown.
    list->addTask(LoadingTaskV2::waitFor(heavyTasks()), 1);
    list->addTask(services.step("EnsureTermsOfServiceRoute.showConsentLoadingTask"), 1);
    return list;
}

ILoadingTaskV2Ptr InitialGameLoader::createFinalLoadingTasks() {
    const auto& logIn = StartUpServices::current().authenticateUsingDataTask;
    // The first-scene task is handed only to the log-in, so without one this part ends with the
    // logged error and opens no scene.
    if (!logIn) {
        engine::Log::error("[InitialGameLoader] no log-in is available");
        return LoadingTaskV2::empty();
    }
    return logIn(LoadGame::getOpenFirstSceneTask(),
                 [] { engine::Log::log("[InitialGameLoader] initial game loading finished"); });
}

void InitialGameLoader::configureRewardedVideo() {
    const auto& configure = StartUpServices::current().configureRewardedVideo;
    if (configure) configure();
}

}  // namespace bw
