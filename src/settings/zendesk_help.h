#pragma once

#include <memory>

#include "config/service_settings.h"
#include "platform/async/task.h"
#include "platform/engine/ref.h"
#include "settings/help_desk_sdk.h"
#include "shell/loading/i_loading_task_v2.h"
#include "shell/popups/native_pop_up.h"

namespace bw {

// The window the help desk's own screen draws over; the game's UI cameras are off while it is open.
class ZendeskScene : public NativePopUp {
public:
    static constexpr const char* kScene = "SupportPopUp";

    static void createPopUp(Callback<ZendeskScene> callback);
    void init();
    // The support screen's return control.
    void backToTheGame();
};

// The in-game help desk. Its SDK starts at every managers' initialisation while the switch is on, once per
// process; the support button opens it when the SDK is ready and the game's community page otherwise.
class ZendeskHelp {
public:
    static bool isFeatureEnabled();
    static ILoadingTaskV2Ptr getLoadingTask(ZendeskSettings newConfig);
    static async::Task<> performInit();
    static async::Task<> init(ZendeskSettings config);
    static void open();
    static void newAction();
    static void oldAction();

    static bool isReady();
    static const ZendeskSettings& config();
    // The SDK the host drives; the stand-in unless one is installed (tests).
    static void installSdk(std::unique_ptr<IHelpDeskSdk> sdk);
    static IHelpDeskSdk& sdk();
    // Forgets the SDK's start (the process begins again; tests).
    static void resetProcessState();

    static constexpr std::string_view kAnonymousGuidKey = "ZendeskAnonymousGuid";
};

}  // namespace bw
