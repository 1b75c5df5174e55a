/*
 * Planned pushes become device notifications here, and the ids the device answers go into
 * PushNotifications' storage under their category. Cancelling reads those ids back, so scheduling
 * and cancelling must name the same category. The payload travels in the intent data:
 * schedulePushes writes it as JSON, and after a tap readPayload decodes it for
 * publishOpenedNotification, which feeds the openedFromPush subject. The Editor provider keeps the
 * same kind of records without touching the device. Both providers change the shared storage in
 * place and then save it.
 */
#include "services/notifications/offline_push_notifications.h"

#include <charconv>
#include <exception>

#include "core/time/time_utils_ms.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "services/native/native_plugins.h"
#include "services/notifications/push_notifications.h"
#include "services/notifications/set_value_subjects.h"

namespace bw {

namespace {

constexpr std::int64_t kDebugPushSpacingMs = 3'000;

const devices::NotificationChannel& gameChannel() {
    static const devices::NotificationChannel channel{std::string(OfflinePushNotificationProviderAndroid::CHANNEL_ID),
                                                      "Notifications", "game notifications", 3};
    return channel;
}

// The text must be a decimal number from first to last character: "42" gives 42, while "42a", an
// empty text or a value beyond 64 bits gives none.
std::optional<std::int64_t> wholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The service is held by reference and must outlive the provider.
OfflinePushNotificationProviderAndroid::OfflinePushNotificationProviderAndroid(
    devices::ILocalNotificationService& service, bool developmentBuild)
    : service_(service),
      developmentBuild_(developmentBuild),
      openedFromPush_(std::make_unique<SetValueSubject<SinglePushInfo>>()) {}

IBehaviorSubject<std::optional<SinglePushInfo>>& OfflinePushNotificationProviderAndroid::openedFromPush() {
    return *openedFromPush_;
}

void OfflinePushNotificationProviderAndroid::onPushesReady() {
    // Runs at each ready step, ahead of the early return, since schedulePushes sends to this
    // channel.
    service_.registerChannel(gameChannel());
    // The launch does not change within a run: a reload's ready step must not report the same tap again.
    if (openedChecked_) return;
    // Set before publishing, so a ready step arriving in the meantime returns early.
    openedChecked_ = true;
    publishOpenedNotification();
}

void OfflinePushNotificationProviderAndroid::publishOpenedNotification() {
    const std::optional<devices::ShownNotification> last = service_.launchNotification();
    engine::Log::log("[PushAndroid] lastNotification " + (last ? std::to_string(last->id) : std::string("null")));
    if (!last) return;
    const std::optional<PushPayload> payload = OfflinePushNotificationUtilities::readPayload(last->intentData);
    engine::Log::log("[PushAndroid] data " + last->intentData);
    // The text may hold the player's name: only development builds write it.
    engine::Log::log("[PushAndroid] text " +
                     (developmentBuild_ ? last->text : (payload ? payload->variant : std::string())));
    // Without a readable payload nothing is published and the subject keeps its value.
    if (!payload) return;
    SinglePushInfo opened;
    // The payload does not carry the planned time, so the moment of this check takes its place.
    opened.deliveryTime = TimeUtilsMS::DeviceNow();
    opened.pushId = PushId{payload->category};
    opened.text = PushDisplayVariant{payload->variant, last->title, last->text};
    opened.systemId = std::to_string(last->id);
    openedFromPush_->setValue(std::move(opened));
}

void OfflinePushNotificationProviderAndroid::schedulePushes(const std::vector<SinglePushInfo>& pushInfo) {
    OfflinePushStorage& storage = PushNotifications::storage();
    const bool debugMode = PushNotifications::isPushDebugMode(developmentBuild_);
    try {
        for (const SinglePushInfo& push : pushInfo) {
            const std::int64_t now = TimeUtilsMS::DeviceNow();
            std::int64_t delay = push.deliveryTime - now;
            // Planned times are ignored here, so a push already past due is still sent. The
            // counter runs on across calls: the first push comes after 3 s, the second after 6 s.
            if (debugMode) delay = kDebugPushSpacingMs * (debugPushes_++ + 1);
            if (delay <= 0) continue;
            devices::NotificationRequest request;
            request.channel = std::string(CHANNEL_ID);
            request.title = push.text.title;
            request.text = push.text.text;
            request.group = push.pushId.pushCategory;
            request.intentData = push.createPayload().toJSON().ToString();
            request.fireTime = now + delay;
            const std::int64_t id = service_.send(request);
            // Recorded right after its send, so a failure in a later one leaves the sent ids in
            // storage.
            storage.getOrCreate(push.pushId).pushIds.push_back(std::to_string(id));
        }
    } catch (const std::exception&) {
        // What was sent must stay cancellable after a restart.
        PushNotifications::saveOfflinePushes();
        throw;
    }
    PushNotifications::saveOfflinePushes();
}

void OfflinePushNotificationProviderAndroid::cancelPushes(const std::vector<PushId>& pushId) {
    OfflinePushStorage& storage = PushNotifications::storage();
    for (const PushId& id : pushId) {
        // Fetched anew for each category, since the next getOrCreate may move the entries.
        OfflinePushScheduledPush& entry = storage.getOrCreate(id);
        std::vector<std::int64_t> systemIds;
        for (const std::string& text : entry.pushIds) {
            // Ids that are not whole numbers, such as those the Editor provider records, cannot go
            // to the service and are left out.
            if (const auto number = wholeNumber(text)) systemIds.push_back(*number);
        }
        // Called even when the list is empty, with the category that schedulePushes set as the
        // group.
        service_.cancel(id.pushCategory, systemIds);
        entry.pushIds.clear();
    }
    PushNotifications::saveOfflinePushes();
}

OfflinePushNotificationProviderEditor::OfflinePushNotificationProviderEditor()
    : openedFromPush_(std::make_unique<SetValueSubject<SinglePushInfo>>()) {}

// There is no time check here: a push already past is recorded too, and isScheduled then answers
// true for it.
void OfflinePushNotificationProviderEditor::schedulePushes(const std::vector<SinglePushInfo>& pushInfo) {
    OfflinePushStorage& storage = PushNotifications::storage();
    for (const SinglePushInfo& push : pushInfo) {
        storage.getOrCreate(push.pushId)
            .pushIds.push_back(push.text.variantId + "-" + TimeUtilsMS::getDateAndTimeString(push.deliveryTime));
    }
    PushNotifications::saveOfflinePushes();
}

void OfflinePushNotificationProviderEditor::cancelPushes(const std::vector<PushId>& pushId) {
    OfflinePushStorage& storage = PushNotifications::storage();
    for (const PushId& id : pushId) storage.getOrCreate(id).pushIds.clear();
    PushNotifications::saveOfflinePushes();
}

std::shared_ptr<IOfflinePushNotificationProvider> OfflinePushNotifications::createDefaultProvider() {
    return std::make_shared<OfflinePushNotificationProviderAndroid>(
        NativePlugins::current().notifications, engine::Engine::current().application().isDevelopmentBuild());
}

std::optional<PushPayload> OfflinePushNotificationUtilities::readPayload(const std::optional<std::string>& data) {
    if (!data || data->empty()) return std::nullopt;
    try {
        const JSONObject json{std::string_view(*data)};
        // Both keys are checked before the read: {"category": "chest"} alone is refused without a
        // warning.
        if (!json.getString("category") || !json.getString("variant")) return std::nullopt;
        return JSONObject::read<PushPayload>(json);
    } catch (const std::exception& failure) {
        engine::Log::warning(std::string("[PushAndroid] Unreadable notification data: ") + failure.what());
        return std::nullopt;
    }
}

}  // namespace bw
