/*
 * Runs the life of an ad: one initialisation, load requests, availability checks and one show at a
 * time. showAd stores the completion in fnLastCallback_, which doubles as the busy flag, then
 * passes the show to the provider under a deadline checked each frame. A reply, a failed start and
 * a timeout all end in lastCallback, which stops the watch and frees the flag. A kind must be
 * enabled before performInit acts, and loading and showing need that initialisation. Availability
 * answers age by the engine's clock, the show deadline by the steady clock.
 */
#include "services/ads/rewarded_ads.h"

#include <fmt/format.h>

#include <utility>

#include "core/callbacks/callback_utilities.h"
#include "core/ticker/each_second.h"
#include "platform/async/completion_source.h"
#include "platform/audio/audio_output.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "services/ads/ads_app_lovin.h"
#include "services/native/native_plugins.h"

namespace bw {

namespace {

std::unique_ptr<RewardedAds>& slot() {
    static std::unique_ptr<RewardedAds> installed;  // current() slot, made on first use or installed by tests.
    return installed;
}

// The engine's clock in seconds since start; 0 without an engine.
double gameClock() {
    engine::Engine* engine = engine::Engine::tryCurrent();
    return engine ? engine->time().unscaledTime() : 0.0;
}

void setBreadcrumb(const std::string& text) {
    if (NativePlugins::isInstalled()) NativePlugins::current().anr.setMessage(text);
}

}  // namespace

std::string getShortNameByAdType(AdType type) {
    switch (type) {
        case AdType::RewardedVideo:
            return "RewVid";
        case AdType::Interstitial:
            return "Inters";
    }
    return {};
}

RewardedAds::RewardedAds(std::unique_ptr<IRewardedAdsProvider> provider, net::SteadyClock& clock)
    : provider_(std::move(provider)), clock_(clock) {}

// The per-frame listener holds a bare this, so it has to be removed before the members go.
// Scheduled waits are covered by alive_ instead.
RewardedAds::~RewardedAds() {
    stopWatchingShow();
}

RewardedAds& RewardedAds::current() {
    if (!slot()) slot() = std::make_unique<RewardedAds>(std::make_unique<RewardedAdsAndroidProvider>());
    return *slot();
}

void RewardedAds::install(std::unique_ptr<RewardedAds> ads) {
    slot() = std::move(ads);
}

void RewardedAds::setConfig(const JSONObject& config) {
    networkId_ = config;
    performInit();
}

void RewardedAds::setConfig(const std::string& networkId) {
    setConfig(AdsAppLovin::createConfigForNetworkId(networkId));
}

void RewardedAds::performInit() {
    if (isInitMade_ || (!isRewardedVideoEnabled_ && !isInterstitialEnabled_)) return;
    // Set before the call, since a provider may call back inside init, as the Android one does; a
    // nested performInit then returns at once.
    isInitMade_ = true;
    provider_->init(networkId_, [this] { onInitMade(); });
}

void RewardedAds::initAndWait(CallbackVoid initialised) {
    performInit();
    if (networkInitMade_) {
        if (initialised) initialised();
        return;
    }
    // Tries again next frame, which also picks up a kind enabled in the meantime. The weak pointer
    // ends the chain once this instance is gone.
    EachSecond::onNextFrame([this, alive = std::weak_ptr<bool>(alive_), initialised = std::move(initialised)] {
        if (!alive.expired()) initAndWait(initialised);
    });
}

bool RewardedAds::isAdEnabled(AdType type) const {
    switch (type) {
        case AdType::RewardedVideo:
            return isRewardedVideoEnabled_;
        case AdType::Interstitial:
            return isInterstitialEnabled_;
    }
    return false;
}

bool RewardedAds::isAdAvailable(AdType type) {
    const double now = gameClock();
    const auto stored = lastSuccessAvailability_.find(type);
    // A positive answer from second 12.0 still holds at 17.0, and at 17.1 the plug-in is asked
    // again. A stored 0.0 means the answer was used up by a show. Negative answers are not stored.
    if (stored != lastSuccessAvailability_.end() && stored->second > 0.0 &&
        now - stored->second <= MAX_SUCCESS_AVAILABILITY)
        return true;
    if (!isInitMade_) return false;
    bool available = false;
    if (type == AdType::RewardedVideo)
        available = provider_->isVideoAvailable();
    else if (type == AdType::Interstitial)
        available = provider_->isInterstitialAvailable();
    // A clock still at 0 (the first frame) is stored as just above it, so that it counts as an answer.
    if (available) lastSuccessAvailability_[type] = now > 0.0 ? now : 1e-9;
    return available;
}

bool RewardedAds::canShow(AdType type) {
    return isInitMade_ && isAdEnabled(type) && !fnLastCallback_ && isAdAvailable(type);
}

// An ad that is already available blocks another load request, so callers may ask repeatedly.
bool RewardedAds::canLoad(AdType type) {
    return isInitMade_ && isAdEnabled(type) && !isAdAvailable(type);
}

void RewardedAds::loadRewarded() {
    if (canLoadRewarded()) provider_->loadRewarded();
}

void RewardedAds::loadInterstitial() {
    if (canLoadInterstitial()) provider_->loadInterstitial();
}

void RewardedAds::waitUntilFillRate(AdType type, float maxWaitTime, CallbackVoid callback) {
    if (type == AdType::Interstitial) loadInterstitial();
    if (type == AdType::RewardedVideo) loadRewarded();
    if (isAdAvailable(type)) {
        if (callback) callback();
        return;
    }
    waitStep(type, maxWaitTime, gameClock(), std::move(callback));
}

void RewardedAds::waitStep(AdType type, float maxWaitTime, double start, CallbackVoid callback) {
    EachSecond::waitSeconds(
        1.0, [this, alive = std::weak_ptr<bool>(alive_), type, maxWaitTime, start, callback = std::move(callback)] {
            if (alive.expired()) return;
            // Time is compared once per step, so the wait can overrun: with maxWaitTime 2.5 the
            // checks at about 1 and 2 seconds go on and the one at about 3 ends it. The callback
            // does not learn whether an ad was found; callers have to check again.
            if (isAdAvailable(type) || gameClock() - start >= maxWaitTime) {
                if (callback) callback();
                return;
            }
            waitStep(type, maxWaitTime, start, callback);
        });
}

async::Task<bool> RewardedAds::showInterstitialAsync(CallbackVoid onVideoClick) {
    async::CompletionSource<bool> result;
    showInterstitial([result](bool watched) mutable { result.trySetResult(watched); }, std::move(onVideoClick));
    return result.task();
}

void RewardedAds::showAd(AdType type, CallbackSuccess callback, CallbackVoid onClick) {
    // Refused before createCallback, so the sound is not paused and a show already running keeps
    // its callbacks.
    if (!canShow(type)) {
        if (callback) callback(false);
        return;
    }
    // Both callbacks must be in place before providerShow, which may complete inside the call.
    // createCallback also pauses the sound now, so from here on each outcome has to go through
    // lastCallback to resume it.
    fnLastCallback_ = createCallback(std::move(callback), getShortNameByAdType(type));
    fnLastVideoClickCallback_ = CallbackUtilities::protectCallback<bool>([onClick = std::move(onClick)](bool) {
        if (onClick) onClick();
    });
    providerShow(type);
}

GenericCallback<bool> RewardedAds::createCallback(CallbackSuccess originalCallback, const std::string& shortAdName) {
    onBeforeAd(shortAdName);
    // A show without a completion still holds one, so that no second ad starts over it.
    return CallbackUtilities::protectCallback<bool>(
        [shortAdName, originalCallback = std::move(originalCallback)](bool success) {
            // Sound and breadcrumb are restored before the caller hears the result, so a caller
            // that starts another ad from its callback does not have that ad's pause undone
            // afterwards.
            onAfterAd(shortAdName);
            if (originalCallback) originalCallback(success);
        });
}

void RewardedAds::onBeforeAd(const std::string& shortAdName) {
    audio::AudioOutput::setGlobalPause(true);
    setBreadcrumb(shortAdName + ".st");
}

void RewardedAds::onAfterAd(const std::string& shortAdName) {
    audio::AudioOutput::setGlobalPause(false);
    setBreadcrumb(shortAdName + ".fn");
}

void RewardedAds::providerShow(AdType type) {
    // Asked again although canShow has just passed; normally the stored answer serves. A refusal
    // here goes through lastCallback, because the sound is already paused.
    if (!isAdAvailable(type)) {
        lastCallback(false);
        return;
    }
    // The show uses up the ad, so the stored answer is dropped and the next check asks the
    // plug-in.
    lastSuccessAvailability_[type] = 0.0;
    // Deadline and watch are armed before the provider is called. If it answered inside the call
    // and they were armed later, they would outlive the show.
    showDeadline_ = clock_.now() + kShowTimeout;
    SignalVoid& frames = EachSecond::Instance().signalEachFrame;
    stopShowWatch_ = frames.remover(frames.addListener([this] { checkShowTimeout(); }));
    auto finished = [this](bool success) { lastCallback(success); };
    auto clicked = [this](bool success) { onVideoClick(success); };
    if (type == AdType::RewardedVideo)
        provider_->showVideo(finished, clicked);
    else
        provider_->showInterstitial(finished, clicked);
}

void RewardedAds::lastCallback(bool success) {
    stopWatchingShow();
    // The slot is emptied before the call, so a second completion finds nothing and the callback
    // may start the next ad.
    if (GenericCallback<bool> callback = std::exchange(fnLastCallback_, nullptr)) callback(success);
}

void RewardedAds::onVideoClick(bool success) {
    if (GenericCallback<bool> callback = std::exchange(fnLastVideoClickCallback_, nullptr)) callback(success);
}

void RewardedAds::checkShowTimeout() {
    if (!showDeadline_ || clock_.now() < *showDeadline_) return;
    engine::Log::warning(fmt::format("[RewardedAds] The ad plug-in did not answer the show in {} s; it ends unwatched",
                                     kShowTimeout.count()));
    // Abandoned before the completion runs: the callback may start a new show, and abandoning
    // afterwards would drop the replies of that one. A show begun at steady second 100 ends here
    // on the first frame at or after 220.
    provider_->abandonShow();
    lastCallback(false);
}

// Harmless when no show is being watched, which both the destructor and lastCallback rely on.
void RewardedAds::stopWatchingShow() {
    showDeadline_.reset();
    if (auto stop = std::exchange(stopShowWatch_, nullptr)) stop();
}

}  // namespace bw
