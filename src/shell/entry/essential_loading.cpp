/*
 * Builds the two start-up lists that run before and after the consent step is launched. The first
 * sets up process-wide basics, then runs storage, sound and session steps beside the translations.
 * The second launches the social and analytics work and sets a progress marker. Building a list
 * only looks up the service steps; the work in the lambdas happens when each task runs.
 */
#include "shell/entry/essential_loading.h"

#include <cstdint>

#include "config/game_config.h"
#include "core/storage/key_value.h"
#include "platform/engine/engine.h"
#include "shell/entry/analytics_loading.h"
#include "shell/entry/social_loading.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/sound/sound_manager.h"
#include "shell/translation/translation_loading.h"

namespace bw {

namespace {

// 100-nanosecond ticks from 0001-01-01 to 1970-01-01.
constexpr std::uint64_t kUnixEpochTicks = 621'355'968'000'000'000ull;

// The local time in 100-nanosecond ticks since 0001-01-01, low 32 bits.
std::uint32_t localTimeSeed() {
    const auto localMs = static_cast<std::uint64_t>(engine::Engine::current().deviceClock().localNowMs());
    // One millisecond is 10,000 ticks, so clocks 1 ms apart give seeds 10,000 apart. The cast
    // keeps the value modulo 2^32, which wraps about every 429 seconds; only the changing low part
    // matters for a seed.
    return static_cast<std::uint32_t>(kUnixEpochTicks + localMs * 10'000u);
}

// These steps have effects that later ones build on: the seed and the key-value prefix are in
// place before the parallel lists of getPreConsentLoadingTasks begin.
ILoadingTaskV2Ptr firstSteps() {
    const StartUpServices& services = StartUpServices::current();
    return LoadingTaskV2::create(
        "PreConsentLoading.firstSteps",
        std::vector<ILoadingTaskV2Ptr>{
            LoadingTaskV2::create("initAnrDebugger", [] { StartUpServices::current().anrMarker("EssLoad.st"); }),
            LoadingTaskV2::create("configureRandom",
                                  [] { engine::Engine::current().random().setSeed(localTimeSeed()); }),
            services.step("configureFrameRate"),
            LoadingTaskV2::create("initKeyValue", [] { KeyValue::setPrefix(GameConfig::GameId); }),
            services.step("PlinthSdk.getLoadingTaskV2"),
        });
}

}  // namespace

ILoadingTaskV2Ptr EssentialLoading::getPreConsentLoadingTasks() {
    const StartUpServices& services = StartUpServices::current();
    // The steps inside this list keep their order; only the list as a whole runs beside the
    // translations.
    ILoadingTaskV2Ptr userIdTasks = LoadingTaskV2::create(
        "PreConsentLoading.userIdTasks",
        std::vector<ILoadingTaskV2Ptr>{services.step("initSecuredKeyValue"),
                                       LoadingTaskV2::create("initSound", [] { SoundManager::onLaunch(); }),
                                       services.step("ApiPendingActions.init"), services.step("SessionManager.init")});
    ILoadingTaskV2Ptr resourcesTasks = LoadingTaskV2::create(
        "PreConsentLoading.resourcesTasks", std::vector<ILoadingTaskV2Ptr>{TranslationLoading::getLoadingTask()});
    // firstSteps is not made parallel, so it completes before the two lists after it start.
    return LoadingTaskV2::create("PreConsentLoadingTasks",
                                 std::vector<ILoadingTaskV2Ptr>{firstSteps(), LoadingTaskV2::makeParallel(userIdTasks),
                                                                LoadingTaskV2::makeParallel(resourcesTasks)});
}

// The analytics list is forked, so "onEssentialsLoaded" can run while providers are still waiting
// or starting. Code that needs them must wait for the analytics requirement, not for the end of
// this list.
ILoadingTaskV2Ptr EssentialLoading::getPostConsentLoadingTasks() {
    return LoadingTaskV2::create(
        "PostConsentLoading",
        std::vector<ILoadingTaskV2Ptr>{
            SocialLoading::getLoadingTask(), AnalyticsLoading::getLoadingTask(),
            LoadingTaskV2::create("onEssentialsLoaded", [] { StartUpServices::current().anrMarker("EssLoad.fn"); })});
}

}  // namespace bw
