/*
 * Holds the notification state of the process and lets callers schedule or cancel before the
 * device is ready. Such calls wrap their work as subscribers; addSubscriber queues these until a
 * permission signal reaches onPushesReady, which prepares the local provider and then runs the
 * queue in order. After that, work runs at once. initWithOffline sets up both providers and loads
 * the stored ids before it listens for permission. The token follows its own path: onTokenArrived
 * stores it, then wakes the waiting callbacks.
 */
#include "services/notifications/push_notifications.h"

#include <exception>
#include <utility>

#include "core/secure/secured_key_value.h"
#include "core/utils/u_random.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "services/notifications/set_value_subjects.h"

namespace bw {

namespace {

struct PushNotificationsState {
    ManualSubjectContext context;
    std::shared_ptr<IPushNotificationProvider> provider;
    std::shared_ptr<IOfflinePushNotificationProvider> offlineProvider;
    SignalVoid signalOnTokenReceived;
    std::optional<std::string> currentPushNotificationToken;
    bool pushTokenReceived = false;
    // What openedFromPush answers without a local provider: never set.
    SetValueSubject<SinglePushInfo> noOpenedPush;
    // Not owned: points to offlineProvider's subject, and stays null unless initWithOffline got
    // both providers.
    IBehaviorSubject<std::optional<SinglePushInfo>>* openedFromPush = nullptr;
    std::optional<OfflinePushStorage> offlinePushStorage;
    std::vector<OfflinePushSubscriber> pendingPushSubscriptions;
    // Turns true once and is not cleared when permission is later withdrawn; only a state reset
    // clears it.
    bool offlinePushesReady = false;
};

// resetProcessState replaces the object in this slot, so a reference from state() ends with it;
// the subscribed callbacks call state() anew instead of holding one.
std::unique_ptr<PushNotificationsState>& stateSlot() {
    static auto slot = std::make_unique<PushNotificationsState>();  // Instance storage (core/runtime/singleton.h).
    return slot;
}

PushNotificationsState& state() {
    return *stateSlot();
}

}  // namespace

async::Task<> PushNotifications::initWithOffline(std::shared_ptr<IPushNotificationProvider> newProvider,
                                                 std::shared_ptr<IOfflinePushNotificationProvider> newOfflineProvider) {
    PushNotificationsState& s = state();
    // A repeated call keeps the first providers and ignores the new ones; with permission granted
    // it only repeats the local provider's ready step.
    if (s.provider || s.offlineProvider) {
        if (s.provider && s.offlineProvider && s.provider->hasPermission().value()) s.offlineProvider->onPushesReady();
        co_return;
    }
    performProviderInit(std::move(newProvider));
    s.offlineProvider = std::move(newOfflineProvider);
    if (s.provider && s.offlineProvider) {
        s.offlineProvider->init(s.provider);
        s.openedFromPush = &s.offlineProvider->openedFromPush();
    }
    std::string key(OFFLINE_PUSH_KEY);
    // Must finish before the permission subscription: queued work changes and saves the storage,
    // and ids loaded afterwards would overwrite its result.
    std::optional<OfflinePushStorage> stored = co_await SecuredKeyValue::readAsync<OfflinePushStorage>(key);
    s.offlinePushStorage = stored ? std::move(*stored) : OfflinePushStorage();
    if (s.provider) {
        s.provider->hasPermission().subscribe(
            &s.context, [](const bool& ready) { onPushesReady(ready); }, false);
    }
}

void PushNotifications::init(std::shared_ptr<IPushNotificationProvider> newProvider) {
    performProviderInit(std::move(newProvider));
    PushNotificationsState& s = state();
    if (s.provider) {
        s.provider->hasPermission().subscribe(
            &s.context, [](const bool& ready) { onPushesReady(ready); }, false);
    }
}

void PushNotifications::performProviderInit(std::shared_ptr<IPushNotificationProvider> newProvider) {
    PushNotificationsState& s = state();
    s.provider = std::move(newProvider);
    if (!s.provider) return;
    // Subscribed before init, so a token published during init is not missed.
    s.provider->token().subscribe(
        &s.context, [](const std::optional<std::string>& token) { onTokenArrived(token); }, false);
    s.provider->init();
}

void PushNotifications::onTokenArrived(const std::optional<std::string>& token) {
    PushNotificationsState& s = state();
    // Flag and token are set before the signal, because the listeners read both. An absent token
    // counts as received too, and the waiting callbacks then get false.
    s.pushTokenReceived = true;
    s.currentPushNotificationToken = token;
    s.signalOnTokenReceived.invoke();
}

void PushNotifications::onPushesReady(bool isReady) {
    engine::Log::log(std::string("[PushNotifications] onPushesReady ") + (isReady ? "True" : "False"));
    PushNotificationsState& s = state();
    if (!isReady || !s.offlineProvider) return;
    s.offlineProvider->onPushesReady();
    // The provider's ready step may itself lead to new work, which on the first pass still lands
    // in the queue and is taken here. Emptying the queue first keeps the loop off a vector that
    // subscribers could change.
    std::vector<OfflinePushSubscriber> taken = std::exchange(s.pendingPushSubscriptions, {});
    // Set before the loop, so work added by a running subscriber runs at once instead of waiting
    // in a queue already taken.
    s.offlinePushesReady = true;
    for (const OfflinePushSubscriber& subscriber : taken) runSubscriber(subscriber);
}

void PushNotifications::onPushNotificationTokenReady(PushNotificationTokenCallback callback) {
    PushNotificationsState& s = state();
    if (s.pushTokenReceived) {
        firePushTokenCallback(callback);
        return;
    }
    // The listener removes itself, yet its id is known only after addListener returns; the shared
    // holder carries it into the lambda.
    auto listener = std::make_shared<SignalVoid::ListenerId>();
    *listener = s.signalOnTokenReceived.addListener([listener, callback = std::move(callback)] {
        state().signalOnTokenReceived.removeListener(*listener);
        firePushTokenCallback(callback);
    });
}

// An empty token counts as none, so true comes only with a non-empty token.
void PushNotifications::firePushTokenCallback(const PushNotificationTokenCallback& callback) {
    const PushNotificationsState& s = state();
    if (s.currentPushNotificationToken && !s.currentPushNotificationToken->empty()) {
        if (callback) callback(true, s.currentPushNotificationToken);
        return;
    }
    if (!s.pushTokenReceived) {
        engine::Log::exception("PushNotifications::firePushTokenCallback called while push not received");
    }
    if (callback) callback(false, std::nullopt);
}

std::optional<std::string> PushNotifications::getCurrentToken() {
    return state().currentPushNotificationToken;
}

IBehaviorSubject<std::optional<SinglePushInfo>>& PushNotifications::openedFromPush() {
    PushNotificationsState& s = state();
    return s.openedFromPush ? *s.openedFromPush : s.noOpenedPush;
}

void PushNotifications::schedulePush(const OfflinePushInfo& pushInfo, const PushDeliveryConfig& deliveryConfig) {
    // Comes first, so a new plan replaces the category's old one; with no variants the old one is
    // still cancelled.
    cancelPush(pushInfo.pushId);
    if (pushInfo.variants.empty()) {
        engine::Log::error("[PushNotifications] No text to schedule " + pushInfo.pushId.pushCategory);
        return;
    }
    std::vector<SinglePushInfo> pushes;
    for (std::int32_t i = 0; i < deliveryConfig.totalPushes; ++i) {
        SinglePushInfo push;
        push.pushId = pushInfo.pushId;
        // From 1'000 with an interval of 500, three pushes fall at 1'000, 1'500 and 2'000. Each
        // draws its own text, so the same one can come twice.
        push.deliveryTime = deliveryConfig.firstPushTime + std::int64_t{i} * deliveryConfig.repeatInterval;
        push.text = URandom::getArrayRandomElement(pushInfo.variants);
        pushes.push_back(std::move(push));
    }
    schedulePushes(std::move(pushes));
}

void PushNotifications::schedulePushes(std::vector<SinglePushInfo> pushInfo) {
    addSubscriber([pushes = std::move(pushInfo)](IOfflinePushNotificationProvider& provider) {
        provider.schedulePushes(pushes);
    });
}

void PushNotifications::cancelPush(const PushId& pushId) {
    addSubscriber([pushId](IOfflinePushNotificationProvider& provider) { provider.cancelPushes({pushId}); });
}

// True means that ids are recorded, not that a delivery is still ahead. Asking about an unknown
// category adds an empty entry in memory, and queued work shows only after it has run.
bool PushNotifications::isScheduled(const PushId& pushId) {
    std::optional<OfflinePushStorage>& stored = state().offlinePushStorage;
    if (!stored) {
        engine::Log::exception("[Caught] offlinePushStorage is null");
        return false;
    }
    return !stored->getOrCreate(pushId).pushIds.empty();
}

void PushNotifications::addSubscriber(OfflinePushSubscriber subscriber) {
    PushNotificationsState& s = state();
    if (s.offlinePushesReady) {
        runSubscriber(subscriber);
        return;
    }
    s.pendingPushSubscriptions.push_back(std::move(subscriber));
}

// A failure is logged and stops here, so the rest of the queue still runs. Without a local
// provider the work is dropped.
void PushNotifications::runSubscriber(const OfflinePushSubscriber& subscriber) {
    PushNotificationsState& s = state();
    if (!s.offlineProvider) return;
    try {
        subscriber(*s.offlineProvider);
    } catch (const std::exception& failure) {
        engine::Log::exception(std::string("[PushNotifications] ") + failure.what());
    }
}

const std::optional<OfflinePushStorage>& PushNotifications::offlinePushStorage() {
    return state().offlinePushStorage;
}

OfflinePushStorage& PushNotifications::storage() {
    std::optional<OfflinePushStorage>& stored = state().offlinePushStorage;
    if (!stored) stored.emplace();
    return *stored;
}

void PushNotifications::saveOfflinePushes() {
    const OfflinePushStorage& stored = storage();
    engine::Log::log("[PushNotifications] " + std::string(OFFLINE_PUSH_KEY) + " " + stored.toJSON().ToString());
    SecuredKeyValue::writeAsyncLater(std::string(OFFLINE_PUSH_KEY), stored);
}

bool PushNotifications::isPushDebugMode() {
    return isPushDebugMode(engine::Engine::current().application().isDevelopmentBuild());
}

// The build is tested first: a release build answers false without reading the preference.
bool PushNotifications::isPushDebugMode(bool developmentBuild) {
    return developmentBuild && engine::Preferences::current().getInt(PUSH_DEBUG_KEY) > 0;
}

bool PushNotifications::hasProviders() {
    return state().provider || state().offlineProvider;
}

bool PushNotifications::offlinePushesReady() {
    return state().offlinePushesReady;
}

std::size_t PushNotifications::pendingPushSubscriptions() {
    return state().pendingPushSubscriptions.size();
}

SignalVoid& PushNotifications::signalOnTokenReceived() {
    return state().signalOnTokenReceived;
}

ManualSubjectContext& PushNotifications::Context() {
    return state().context;
}

void PushNotifications::resetProcessState() {
    // Subscriptions were made with this context's address, so they end before the state that holds
    // it is destroyed.
    state().context.unsubscribeAll();
    stateSlot() = std::make_unique<PushNotificationsState>();
}

}  // namespace bw
