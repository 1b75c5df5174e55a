/*
 * Links the framework to the game through the slots of ManagerLoadingServices, which are looked up
 * at each call and not kept. TesselGameApi answers the framework's questions, and TesselLoading
 * turns the features' api into loading tasks. An empty slot reads as a null context, no player id
 * or an empty task, and the analytics step then ends without work.
 */
#include "shell/managers/tessel_loading.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/managers/manager_loading_services.h"

namespace bw {

namespace {

// Taken by value so that the coroutine holds its own share of the api.
async::Task<> initTesselAnalytics(std::shared_ptr<ITesselGameApi> api) {
    const auto& init = ManagerLoadingServices::current().initTesselAnalytics;
    if (!init) {
        engine::Log::error("[TesselLoading] No framework analytics to initialise");
        co_return;
    }
    auto initialising = init(std::move(api));
    co_await initialising;
}

}  // namespace

engine::Scene& TesselGameApi::activeScene() const {
    return engine::Engine::current().scenes().activeScene();
}

ISubjectContext* TesselGameApi::context() const {
    const auto& context = ManagerLoadingServices::current().managersContext;
    return context ? context() : nullptr;
}

std::optional<std::string> TesselGameApi::playerId() const {
    const auto& playerId = ManagerLoadingServices::current().currentPlayerId;
    return playerId ? playerId() : std::nullopt;
}

ILoadingTaskV2Ptr TesselLoading::getLoadingTask(const TesselFeatures& features) {
    // The step runs later, when the `features` reference may be gone, so the lambda captures the
    // shared pointer itself.
    std::shared_ptr<ITesselGameApi> api = features.api;
    return LoadingTaskV2::create(
        "TesselLoading", {LoadingTaskV2::create("TesselAnalytics", [api] { return initTesselAnalytics(api); })});
}

ILoadingTaskV2Ptr TesselLoading::getRewardedVideoLoadingTask(const TesselFeatures& features,
                                                             const RewardedVideoConfig& config) {
    const auto& loading = ManagerLoadingServices::current().rewardedVideoLoadingTask;
    if (!loading) {
        engine::Log::error("[TesselLoading] No rewarded-video manager to load");
        return LoadingTaskV2::empty();
    }
    return loading(features.api, config);
}

ILoadingTaskV2Ptr TesselLoading::getInterstitialVideoLoadingTask(const TesselFeatures& features) {
    // Unlike the rewarded video's, an empty slot is an expected case here and is not logged.
    const auto& loading = ManagerLoadingServices::current().interstitialVideoLoadingTask;
    return loading ? loading(features.api) : LoadingTaskV2::empty();
}

}  // namespace bw
