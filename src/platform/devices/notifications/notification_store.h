#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/device_journal.h"
#include "platform/devices/notifications/local_notification_service.h"

struct sqlite3;

namespace bw::devices {

// The phone's notification service on a desktop: an SQLite file in the user's data folder (in memory until a
// file is opened) with the channels and one row per notification (title, text, group, intent data, fire time,
// state). Ids come from AUTOINCREMENT and are never given twice; a cancelled notification's row is deleted. Due
// notifications are shown when asked (`fireDue`: at start and by `bellwick --fire-due-notifications`), and a
// shown one can be named as the one whose tap started the run. Every request is a journal line
// {"notifications": request, ...}. Main thread only.
class NotificationStore final : public ILocalNotificationService {
public:
    static constexpr std::string_view kFileName = "notifications.db";
    static constexpr std::string_view kScheduled = "scheduled";
    static constexpr std::string_view kShown = "shown";

    // One row as stored.
    struct Row {
        std::int64_t id = 0;
        std::string channel;
        std::string title;
        std::string text;
        std::string group;
        std::string intentData;
        std::int64_t fireTime = 0;
        std::string state;
    };

    explicit NotificationStore(DeviceJournal& journal);
    ~NotificationStore() override;
    NotificationStore(const NotificationStore&) = delete;
    NotificationStore& operator=(const NotificationStore&) = delete;

    // Uses the file from now on (made when missing). A file that cannot be opened or read is logged and false;
    // the store then stays as it was.
    bool open(const std::filesystem::path& file);

    void registerChannel(const NotificationChannel& channel) override;
    std::int64_t send(const NotificationRequest& request) override;
    void cancel(const std::string& group, const std::vector<std::int64_t>& ids) override;
    std::optional<ShownNotification> launchNotification() const override { return launch_; }

    // Shows every scheduled notification whose fire time is not after `now`, earliest first; their number.
    std::size_t fireDue(std::int64_t now);
    // The run was started by a tap on this notification: true when it is one shown in the tray; otherwise
    // logged, and the run starts as usual.
    bool openFrom(std::int64_t id);

    std::optional<NotificationChannel> channel(std::string_view id) const;
    // Every row in id order.
    std::vector<Row> rows() const;

private:
    struct Connection;

    void createTables(sqlite3* connection) const;
    // {"notifications": request}, for the request's fields to follow.
    static json::NodePtr journalLine(std::string_view request);

    DeviceJournal& journal_;
    std::unique_ptr<Connection> connection_;
    std::optional<ShownNotification> launch_;
};

}  // namespace bw::devices
