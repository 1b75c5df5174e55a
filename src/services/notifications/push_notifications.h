#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/callbacks/signals.h"
#include "core/subjects/manual_subject_context.h"
#include "platform/async/task.h"
#include "services/notifications/offline_push_storage.h"
#include "services/notifications/push_notification_providers.h"

namespace bw {

// A provider action that waits until notifications are ready.
using OfflinePushSubscriber = std::function<void(IOfflinePushNotificationProvider&)>;
using PushNotificationTokenCallback = std::function<void(bool isSuccess, const std::optional<std::string>& token)>;

// The static core of local notifications: the providers, the remote token, readiness (when the token provider
// reports permission), the queue of schedule and cancel requests made before it, the stored ids of every
// category ("offline.pushes") and the notification that opened the application. Main thread; state for the
// process.
class PushNotifications {
public:
    static constexpr std::string_view OFFLINE_PUSH_KEY = "offline.pushes";
    static constexpr std::string_view PUSH_DEBUG_KEY = "push.debug";

    // Installs the providers once; a later call (a game reload) only repeats the local provider's ready step
    // while permission holds. Reads the stored ids.
    static async::Task<> initWithOffline(std::shared_ptr<IPushNotificationProvider> newProvider,
                                         std::shared_ptr<IOfflinePushNotificationProvider> newOfflineProvider);
    // With a token provider only: no local notifications.
    static void init(std::shared_ptr<IPushNotificationProvider> newProvider);
    static void performProviderInit(std::shared_ptr<IPushNotificationProvider> newProvider);
    static void onTokenArrived(const std::optional<std::string>& token);
    static void onPushesReady(bool isReady);

    // Calls back once a token is known: at once when one was received, else at the first arrival.
    static void onPushNotificationTokenReady(PushNotificationTokenCallback callback);
    static void firePushTokenCallback(const PushNotificationTokenCallback& callback);
    static std::optional<std::string> getCurrentToken();

    // The notification that opened the application in this run; empty before set-up and when there was none.
    static IBehaviorSubject<std::optional<SinglePushInfo>>& openedFromPush();

    // Replaces the category's notifications by `totalPushes` of them, each with a variant drawn anew.
    static void schedulePush(const OfflinePushInfo& pushInfo, const PushDeliveryConfig& deliveryConfig);
    static void schedulePushes(std::vector<SinglePushInfo> pushInfo);
    static void cancelPush(const PushId& pushId);
    // Whether the stored ids hold one for the category; false (logged) before they are read.
    static bool isScheduled(const PushId& pushId);
    // Runs the action now when notifications are ready, else queues it. A failing action is logged and the
    // others still run.
    static void addSubscriber(OfflinePushSubscriber subscriber);

    // The stored ids; none until set-up has read them.
    static const std::optional<OfflinePushStorage>& offlinePushStorage();
    // The stored ids for a provider to change (an empty storage when none was read).
    static OfflinePushStorage& storage();
    // Starts the write of the stored ids under OFFLINE_PUSH_KEY, without waiting.
    static void saveOfflinePushes();
    // Development builds only, while the raw preference PUSH_DEBUG_KEY is above 0.
    static bool isPushDebugMode();
    static bool isPushDebugMode(bool developmentBuild);

    // Whether initWithOffline or init installed a provider.
    static bool hasProviders();
    static bool offlinePushesReady();
    static std::size_t pendingPushSubscriptions();
    static SignalVoid& signalOnTokenReceived();
    static ManualSubjectContext& Context();

    // Forgets providers, token, queue and stored ids, as at process start.
    static void resetProcessState();

private:
    static void runSubscriber(const OfflinePushSubscriber& subscriber);
};

}  // namespace bw
