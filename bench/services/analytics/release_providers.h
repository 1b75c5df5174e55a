#pragma once

#include <memory>

#include "platform/devices/social/social_network_stand_in.h"
#include "services/analytics/providers/statistics2_adjust.h"
#include "services/analytics/providers/statistics2_devtodev.h"
#include "services/analytics/providers/statistics2_engine_analytics.h"
#include "services/analytics/providers/statistics2_facebook.h"
#include "services/analytics/providers/statistics2_firebase.h"
#include "services/analytics/statistics2.h"
#include "services/native/native_plugins.h"

namespace bw::bench {

// Fresh device stand-ins and the analytics providers of a release build (the log provider is a development build's),
// started for one player; the device journal stays in memory.
inline void installReleaseProviders() {
    NativePlugins::install(std::make_unique<NativePlugins>());
    NativePlugins& plugins = NativePlugins::current();
    devices::SocialNetworkStandIn::reset();
    devices::SocialNetworkStandIn::current().init(nullptr);
    Statistics2_Facebook::onSdkReady();
    Statistics2::resetForTests();
    Statistics2::addProvider(std::make_shared<Statistics2_Facebook>());
    Statistics2::addProvider(std::make_shared<Statistics2_DevToDev>("app-id", "app-secret"));
    Statistics2::addProvider(std::make_shared<Statistics2_Adjust>(
        Statistics2_Adjust::Config{false, "abcdefghijkl", {{"adjust:Task5", "tok005"}}}, plugins.adjust));
    Statistics2::addProvider(std::make_shared<Statistics2_EngineAnalytics>(plugins.engineAnalytics));
    Statistics2::addProvider(std::make_shared<Statistics2_Firebase>());
    Statistics2::setPlayerContext({"player-1", 3, 12});
    Statistics2::init();
}

}  // namespace bw::bench
