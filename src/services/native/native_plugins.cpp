/*
 * Keeps one process-wide set of plug-ins and connects it to the start-up and pop-up hooks. install
 * changes the slot first, then sets or removes the start-up hooks to match. linkScenes is a
 * separate call that sets the pop-up hook on the current SceneLinks.
 */
#include "services/native/native_plugins.h"

#include <stdexcept>

#include "shell/entry/every_scene_loading.h"
#include "shell/entry/start_up_services.h"
#include "shell/scenes/scene_links.h"

namespace bw {

namespace {

std::unique_ptr<NativePlugins>& slot() {
    static std::unique_ptr<NativePlugins> installed;  // current() slot, filled by the composition root.
    return installed;
}

}  // namespace

NativePlugins& NativePlugins::current() {
    if (!slot()) throw std::logic_error("The native plug-ins are not installed");
    return *slot();
}

bool NativePlugins::isInstalled() {
    return slot() != nullptr;
}

void NativePlugins::install(std::unique_ptr<NativePlugins> plugins) {
    // The assignment destroys the previous instance, so a reference from current() must not be
    // used past another install.
    slot() = std::move(plugins);
    StartUpServices& startUp = StartUpServices::current();
    if (!slot()) {
        startUp.steps.erase("PlinthSdk.getLoadingTaskV2");
        startUp.setAnrMarker = nullptr;
        startUp.shortenName = nullptr;
        startUp.setAnrShowDebug = nullptr;
        return;
    }
    // The hooks call current() when they run instead of capturing an instance, so they follow a
    // later install.
    startUp.steps["PlinthSdk.getLoadingTaskV2"] = [] {
        NativePlugins& plugins = current();
        return plugins.sdk.getLoadingTaskV2(plugins.callbacks);
    };
    startUp.setAnrMarker = [](const std::string& marker) { current().anr.setMessage(marker); };
    startUp.shortenName = [](const std::string& name) { return current().anr.shortenName(name); };
    startUp.setAnrShowDebug = [](bool show) { current().anr.setShowDebug(show); };
}

void NativePlugins::linkScenes() {
    SceneLinks::current().popUpOpening = [](const std::string& popUpName) {
        // An instance must be installed by the time a pop-up opens, else current() throws.
        current().anr.setMessage(EverySceneLoading::getPopUpId(popUpName));
    };
}

}  // namespace bw
