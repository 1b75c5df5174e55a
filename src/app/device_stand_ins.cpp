/*
 * Prepares the simulated device before the game runs and closes its journal at the end. Both
 * set-up functions and the finish work on the one object from NativePlugins::current(), so the
 * journal opened at set-up is the one finished later. A headless run gets no desktop browser or
 * window actions.
 */
#include "device_stand_ins.h"

#include <fmt/format.h>

#include "core/time/time_utils_ms.h"
#include "platform/device_ui/ad_overlay_screen.h"
#include "platform/device_ui/window_minimise.h"
#include "platform/devices/desktop_browser.h"
#include "platform/devices/plugins/plugin_rules.h"
#include "platform/engine/log.h"
#include "services/native/native_plugins.h"

namespace bw::app {

bool setUpDeviceStandIns(const Options& options, const std::filesystem::path& dataPath, bool developmentBuild) {
    // Checked before anything is changed, so a refused run leaves the plug-ins as they were.
    if ((options.deviceJournal || options.pluginRules) && !developmentBuild) {
        engine::Log::error("[Bellwick] --device-journal and --plugin-rules need a development build");
        return false;
    }
    NativePlugins& plugins = NativePlugins::current();
    plugins.pluginHost.setRules(
        devices::PluginRules::load(options.pluginRules.value_or(dataPath / "devices" / "plugin_rules.json")));
    if (options.deviceJournal) plugins.journal.openFolder(*options.deviceJournal);
    // Owned by the program for the process.
    static devices::AdOverlayScreen adScreen;
    plugins.pluginHost.adNetwork().setScreen(&adScreen);
    // With a window the player decides about an ad; a headless run has nobody to ask.
    plugins.pluginHost.adNetwork().setPlayerDecides(!options.headless);
    if (!options.headless) {
        plugins.device.desktop.openInBrowser = &devices::openInDesktopBrowser;
        plugins.device.desktop.minimiseWindow = &devices::minimiseFocusedWindow;
    }
    return true;
}

void setUpNotificationStore(const Options& options, const std::filesystem::path& userDataPath) {
    devices::NotificationStore& store = NativePlugins::current().notifications;
    // With an error code, a folder that cannot be created does not throw here.
    std::error_code error;
    std::filesystem::create_directories(userDataPath, error);
    store.open(userDataPath / devices::NotificationStore::kFileName);
    // Due notifications are fired before openFrom, so one that became due just now already counts
    // as shown and can be the one that starts the run.
    const std::size_t shown = store.fireDue(TimeUtilsMS::DeviceNow());
    if (shown > 0) engine::Log::log(fmt::format("[Bellwick] {} due notifications shown", shown));
    if (options.openNotification) store.openFrom(*options.openNotification);
}

void finishDeviceJournal() {
    devices::DeviceJournal& journal = NativePlugins::current().journal;
    // Without an open file no journal was requested, and nothing is written.
    if (journal.file()) journal.writeCrashMetadata();
}

}  // namespace bw::app
