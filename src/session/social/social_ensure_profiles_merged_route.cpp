/*
 * Brings the player's game profile in line with a social account and remembers which account was
 * merged last. A route starts with a soft merge: if the server merges, the player is refreshed and
 * the route ends; if not, the player picks an account and a hard merge follows. A failed request
 * offers a retry, which repeats that step, or a cancel. Steps run as coroutines that hold a shared
 * pointer to the route, and onEnd delivers the result.
 */
#include "session/social/social_ensure_profiles_merged_route.h"

#include "core/callbacks/awaitable_callback.h"
#include "core/storage/key_value.h"
#include "platform/async/fire_and_forget.h"
#include "session/api/api_v2.h"
#include "session/social/social_route_services.h"

namespace bw {

namespace {
constexpr int kRefreshTimeoutSeconds = 8;
}  // namespace

SocialEnsureProfilesMergedRoute::SocialEnsureProfilesMergedRoute(SocialRouteServices& services, SocialAuthData fbData,
                                                                 GenericCallback<Result> finalCallback)
    : services_(services), fbData_(std::move(fbData)), finalCallback_(std::move(finalCallback)) {}

// Without credentials there is nothing to merge, so the answer is true. Otherwise the id must
// equal the stored one: with "42" stored, "42" is merged, while "43" or credentials without a
// userId are not.
bool SocialEnsureProfilesMergedRoute::isProfileMerged(const std::optional<SocialAuthData>& credentials) {
    if (!credentials) return true;
    return credentials->userId && *credentials->userId == getMergedProfileId();
}

std::string SocialEnsureProfilesMergedRoute::getMergedProfileId() {
    return KeyValue::readString(MERGED_PROFILE_KEY, "");
}

void SocialEnsureProfilesMergedRoute::setMergedProfileId(std::string_view id) {
    KeyValue::writeString(MERGED_PROFILE_KEY, id);
}

void SocialEnsureProfilesMergedRoute::onSuccessAuth(const SocialAuthData& credentials) {
    // An absent or empty id leaves the stored one untouched.
    if (credentials.userId && !credentials.userId->empty()) setMergedProfileId(*credentials.userId);
}

async::Task<SocialEnsureProfilesMergedRoute::Result> SocialEnsureProfilesMergedRoute::startRoute(
    SocialAuthData credentials) {
    if (isProfileMerged(credentials)) co_return Result{true, false};
    AwaitableCallback<Result> ended;
    // The route has to be owned by a shared pointer, because its steps call shared_from_this.
    auto route = std::make_shared<SocialEnsureProfilesMergedRoute>(SocialRouteServices::checked(),
                                                                   std::move(credentials), ended.callback());
    // startCheck can return while a pop-up is still open or the refresh is still running, so the
    // result is awaited separately.
    co_await route->startCheck();
    co_return co_await ended.Async();
}

async::Task<> SocialEnsureProfilesMergedRoute::ensureHeldCredentialsMerged() {
    const auto held = SocialRouteServices::checked().credentials->facebookData();
    if (isProfileMerged(held)) co_return;
    // The dereference relies on the check above: isProfileMerged is true for empty credentials, so
    // held has a value here.
    co_await startRoute(*held);
}

async::Task<> SocialEnsureProfilesMergedRoute::startCheck() {
    // Taken before the first co_await, so the route outlives the suspension even when a retry
    // started this step without awaiting it.
    const auto self = shared_from_this();
    services_.screens->showLoadingOverlay();
    const auto answer = co_await services_.api->softMergeProfile(fbData_);
    services_.screens->hideLoadingOverlay();
    if (!answer) {
        // finalCallback_ is still unused here, so a retried check can end the route normally.
        services_.screens->openNetworkErrorWithRetry([self] { async::fireAndForget(self->startCheck()); },
                                                     [self] { self->onCancel(); });
        co_return;
    }
    performProfileMerge(*answer);
}

void SocialEnsureProfilesMergedRoute::performProfileMerge(const MergeProfileResult& result) {
    if (!result.merge) {
        showMergePopUp(result);
        return;
    }
    // Recorded before the refresh begins, so the stored id does not depend on how the refresh
    // goes.
    saveProfileMergedSuccessfully();
    async::fireAndForget(refreshCurrentPlayerAndFinish());
}

void SocialEnsureProfilesMergedRoute::showMergePopUp(const MergeProfileResult& result) {
    const auto self = shared_from_this();
    services_.screens->openMergeProfiles(
        result, [self](MergeProfileDiff chosen) { self->runHardMerge(std::move(chosen)); },
        [self] { self->onCancel(); });
}

void SocialEnsureProfilesMergedRoute::runHardMerge(MergeProfileDiff chosen) {
    async::fireAndForget(runHardMergeAsync(std::move(chosen)));
}

async::Task<> SocialEnsureProfilesMergedRoute::runHardMergeAsync(MergeProfileDiff chosen) {
    const auto self = shared_from_this();
    services_.screens->showLoadingOverlay();
    const auto answer = co_await services_.api->hardMergeProfile(fbData_, chosen);
    services_.screens->hideLoadingOverlay();
    // An answer that reports no merge is treated like no answer: nothing is stored, and the player
    // may retry with the same chosen account or cancel.
    if (answer && answer->merge) {
        saveProfileMergedSuccessfully();
        // The second flag marks a hard merge; the soft path and the already merged case pass
        // false.
        onEnd({true, true});
        co_return;
    }
    services_.screens->openNetworkErrorWithRetry([self, chosen] { self->runHardMerge(chosen); },
                                                 [self] { self->onCancel(); });
}

async::Task<> SocialEnsureProfilesMergedRoute::refreshCurrentPlayerAndFinish() {
    const auto self = shared_from_this();
    services_.screens->showLoadingOverlay();
    // No result is looked at here: once the call completes, the route ends as merged, because the
    // soft merge has already succeeded.
    co_await services_.api->updatePlayerFromBackend(kRefreshTimeoutSeconds);
    services_.screens->hideLoadingOverlay();
    onEnd({true, false});
}

void SocialEnsureProfilesMergedRoute::saveProfileMergedSuccessfully() {
    setMergedProfileId(fbData_.userId.value_or(""));
}

// Delivers the result at most once. The callback is moved out and the member cleared before the
// call, so a second onEnd, even one made from inside the callback, returns at the check.
void SocialEnsureProfilesMergedRoute::onEnd(Result result) {
    if (!finalCallback_) return;
    const auto callback = std::move(finalCallback_);
    finalCallback_ = nullptr;
    callback(result);
}

}  // namespace bw
