#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/game_features.h"
#include "core/secure/secured_key_value.h"
#include "core/ticker/each_second.h"
#include "core/utils/u_random.h"
#include "platform/devices/plugins/plugin_rules.h"
#include "platform/engine/preferences.h"
#include "services/native/native_plugins.h"
#include "services/notifications/offline_push_notifications.h"
#include "services/notifications/push_notifications.h"
#include "services/notifications/push_notifications_manager.h"
#include "services/notifications/push_notifications_providers.h"
#include "support/engine_fixture.h"
#include "support/server/game_holders_scope.h"
#include "support/server/server_fixture.h"

namespace bw::test {

// Draws 0, 1, 2, ... in turn, each modulo the range.
class CountingRandomSource final : public IRandomSource {
public:
    std::int32_t range(std::int32_t minInclusive, std::int32_t maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        return minInclusive + next_++ % (maxExclusive - minInclusive);
    }

private:
    std::int32_t next_ = 0;
};

// Fresh installed plug-ins with their notification store, a current record with valid game time, in-memory preferences
// and fresh local notifications; the local provider is the device's over the fixture's store, the token provider one
// whose permission the test sets.
class NotificationsFixture : public EngineFixture {
protected:
    NotificationsFixture() : plugins(installPlugins()), holders_(queue) {
        EachSecond::Instance();
        step(2);
        engine::Preferences::setCurrent(nullptr);
        PushNotifications::resetProcessState();
        queue.publishFreshRecord();
        URandom::setSharedSource(random);
    }
    ~NotificationsFixture() override {
        PushNotifications::resetProcessState();
        PushNotificationsManager::relogin();
        URandom::setSharedSource(nullptr);
        NativePlugins::install(nullptr);
    }

    static NativePlugins& installPlugins() {
        NativePlugins::install(std::make_unique<NativePlugins>());
        NativePlugins& plugins = NativePlugins::current();
        plugins.sdk.init();
        plugins.callbacks.init();
        return plugins;
    }
    void setRules(std::string_view rules) {
        plugins.pluginHost.setRules(devices::PluginRules::parse(rules, "the test"));
    }
    // The journal lines that contain the text.
    std::vector<std::string> journalWith(std::string_view text) const {
        std::vector<std::string> found;
        for (const std::string& line : plugins.journal.lines())
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }

    // Installs the providers and reads the stored ids; `ready` grants permission, which releases the queue.
    void setUp(bool ready, bool developmentBuild = true) {
        local = std::make_shared<OfflinePushNotificationProviderAndroid>(plugins.notifications, developmentBuild);
        stepUntilCompleted(PushNotifications::initWithOffline(token, local));
        if (ready) grantPermission();
    }
    void grantPermission() { token->hasPermission().setValue(true); }

    // The stored ids as the next run reads them.
    OfflinePushStorage storedIds() {
        step(2);
        return SecuredKeyValue::read(PushNotifications::OFFLINE_PUSH_KEY, OfflinePushStorage());
    }
    std::vector<std::string> idsOf(const std::string& category) {
        return PushNotifications::storage().getOrCreate(PushId{category}).pushIds;
    }
    std::size_t rowsOf(const std::string& group) const {
        std::size_t count = 0;
        for (const auto& row : plugins.notifications.rows()) count += row.group == group ? 1 : 0;
        return count;
    }
    static FeatureSwitches switchOn() {
        FeatureSwitches switches;
        switches.pushNotifications = true;
        return switches;
    }

    NativePlugins& plugins;
    QueueFixture queue;
    std::shared_ptr<CountingRandomSource> random = std::make_shared<CountingRandomSource>();
    std::shared_ptr<IPushNotificationProvider> token = std::make_shared<PushNotificationsProviderEngine>();
    std::shared_ptr<OfflinePushNotificationProviderAndroid> local;

private:
    GameHoldersScope holders_;
};

}  // namespace bw::test
