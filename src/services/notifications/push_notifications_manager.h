#pragma once

#include <string_view>

#include "core/runtime/manager.h"

namespace bw {

// The local notifications of the game. So far it schedules and cancels nothing.
class PushNotificationsManager : public Manager<PushNotificationsManager> {
public:
    // The notification manager's start-up step: nothing to do.
    void init() override {}

    void scheduleNotificationsOnAppLaunch() {}
    // Cancels every scheduled local notification of the category.
    void cancelNotification(std::string_view /*category*/) {}
};

}  // namespace bw
