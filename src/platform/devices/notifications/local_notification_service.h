#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bw::devices {

// A channel notifications are posted on. Importance follows the phone's scale: 2 low, 3 default, 4 high.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::int32_t importance = 3;

    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

// One notification handed to the device: shown at `fireTime` (milliseconds since 1970, UTC).
struct NotificationRequest {
    std::string channel;
    std::string title;
    std::string text;
    std::string group;
    std::string intentData;
    std::int64_t fireTime = 0;
};

// A notification the player saw in the tray and may tap.
struct ShownNotification {
    std::int64_t id = 0;
    std::string title;
    std::string text;
    std::string intentData;
};

// The phone's local-notification service as the game uses it: one channel, notifications at a time returning
// their system id, cancel by id, and the notification whose tap opened the application.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;

    // Registering a channel again replaces its settings.
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    // The new notification's system id. Throws std::runtime_error when it cannot be posted (no such channel, a
    // failed write).
    virtual std::int64_t send(const NotificationRequest& request) = 0;
    // Removes the notifications of these ids, scheduled or shown; an id that is gone already is no error. `group`
    // names the category they were sent under (the journal shows it).
    virtual void cancel(const std::string& group, const std::vector<std::int64_t>& ids) = 0;
    // The notification whose tap started this run, if any.
    virtual std::optional<ShownNotification> launchNotification() const = 0;
};

}  // namespace bw::devices
