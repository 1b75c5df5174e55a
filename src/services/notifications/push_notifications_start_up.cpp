/*
 * Registers the start-up step that builds both providers, hands them to PushNotifications and then
 * listens for the notification that opened the game. The step may run more than once in a process,
 * and the listener is added only by the run that found no providers.
 */
#include "services/notifications/push_notifications_start_up.h"

#include <memory>

#include "services/analytics/analytics_manager.h"
#include "services/notifications/offline_push_notifications.h"
#include "services/notifications/push_notifications.h"
#include "services/notifications/push_notifications_providers.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_v2.h"

namespace bw {

namespace {

constexpr const char* kStepId = "DevToDevPush";

void reportOpenedNotification(const std::optional<SinglePushInfo>& push) {
    if (!push) return;
    // The second argument joins category and variant: "day1" and variant "a" give "day1.a".
    AnalyticsManager::Instance().logPushOpen(push->pushId.pushCategory,
                                             push->pushId.pushCategory + "." + push->text.variantId);
}

async::Task<> setUpPushNotifications() {
    // Must be read before initWithOffline, which installs the providers; read afterwards, it would
    // be false even on the first run and nothing would be reported.
    const bool firstSetUp = !PushNotifications::hasProviders();
    std::shared_ptr<IPushNotificationProvider> tokenProvider =
        std::make_shared<PushNotificationsProviderDevToDev>(false);
    std::shared_ptr<IOfflinePushNotificationProvider> localProvider = OfflinePushNotifications::createDefaultProvider();
    co_await PushNotifications::initWithOffline(std::move(tokenProvider), std::move(localProvider));
    if (firstSetUp) {
        PushNotifications::openedFromPush().subscribe(&PushNotifications::Context(), &reportOpenedNotification, false);
    }
}

}  // namespace

void PushNotificationsStartUp::install() {
    StartUpServices::current().steps[kStepId] = [] { return LoadingTaskV2::create(kStepId, &setUpPushNotifications); };
}

}  // namespace bw
