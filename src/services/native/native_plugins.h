#pragma once

#include <memory>

#include "platform/devices/analytics/adjust_sdk_stand_in.h"
#include "platform/devices/analytics/analytics_recorder.h"
#include "platform/devices/analytics/delta_dna_sdk_stand_in.h"
#include "platform/devices/analytics/engine_analytics_stand_in.h"
#include "platform/devices/device_journal.h"
#include "platform/devices/device_services.h"
#include "platform/devices/notifications/notification_store.h"
#include "platform/devices/plugins/scripted_plugin_host.h"
#include "platform/devices/plugins/simulated_jvm.h"
#include "services/native/anr_check.h"
#include "services/native/is_package_installed.h"
#include "services/native/java/android_jni_safe.h"
#include "services/native/java/java_class.h"
#include "services/native/java/java_method_storage.h"
#include "services/native/plinth_native.h"
#include "services/native/plinth_sdk.h"
#include "services/native/sdk_callbacks.h"
#include "services/native/sdk_parcel_senders.h"

namespace bw {

// The bridge to the native plug-ins and the device checks, over the stand-ins they run on here (the Java VM with
// the scripted plug-ins, the device's services, their journal). Made once at the composition point and kept by
// every reload; tests make their own.
class NativePlugins {
public:
    NativePlugins() = default;
    NativePlugins(const NativePlugins&) = delete;
    NativePlugins& operator=(const NativePlugins&) = delete;

    devices::DeviceJournal journal;
    devices::SimulatedJvm jvm;
    devices::ScriptedPluginHost pluginHost{jvm, journal};
    devices::DeviceServices device{journal};
    devices::AnalyticsRecorder analytics{journal};
    devices::AdjustSdkStandIn adjust{analytics};
    devices::EngineAnalyticsStandIn engineAnalytics{analytics};
    devices::NotificationStore notifications{journal};
    devices::DeltaDnaSdkStandIn deltaDna{analytics};

    UAndroidJNISafe jni{jvm};
    UJavaClasses javaClasses{jni};
    UJavaMethodStorage methods{javaClasses};
    SdkParcelAndroid android{methods};
    PlinthSdk sdk;
    SdkCallbacks callbacks{sdk};
    PlinthNative native{methods};
    AnrCheck anr{methods};
    IsPackageInstalled packages{device};

    // The installed instance; std::logic_error when none is.
    static NativePlugins& current();
    static bool isInstalled();
    // Keeps the instance for the process (none empties the slot) and gives the start-up its task "PlinthSdk", the
    // breadcrumbs of loading steps and scenes, and the launcher's debug switch.
    static void install(std::unique_ptr<NativePlugins> plugins);
    // The breadcrumb of each pop-up open, for the current run of the engine.
    static void linkScenes();
};

}  // namespace bw
