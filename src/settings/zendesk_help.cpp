/*
 * Starts the help desk SDK during loading and opens its support screen on request. getLoadingTask
 * stores the settings, and its task later runs performInit and init, which await the SDK's answer
 * and then set the ready flag. open reads that flag to choose between the support window and the
 * community page. All of this shares one process-wide state object, so resetting it affects every
 * function here.
 */
#include "settings/zendesk_help.h"

#include <exception>

#include "config/game_config.h"
#include "config/game_features.h"
#include "core/translation/translation.h"
#include "platform/async/completion_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "record/holders/api.h"
#include "settings/pop_up_wiring.h"
#include "settings/settings_links.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/scenes/game_scene.h"

namespace bw {
namespace {

// The host's state for the process.
struct HelpDeskState {
    engine::Ref<engine::GameObject> zendeskObj;
    std::unique_ptr<IHelpDeskSdk> sdk;
    bool coreStarted = false;
    bool isReady = false;
    std::string settings;
    ZendeskSettings config;
};

HelpDeskState& state() {
    static HelpDeskState helpDesk;  // Instance storage: the help desk lives for the process.
    return helpDesk;
}

std::string currentLanguage() {
    // The default language stands in when no language is set.
    return Translation::language().value_or(Translation::Instance().defaultLanguage());
}

}  // namespace

void ZendeskScene::createPopUp(Callback<ZendeskScene> callback) {
    openAndInit<ZendeskScene>(GameScene::activeScene(), std::move(callback));
}

void ZendeskScene::init() {
    setCameraAvailability(false);
    // The support screen may report its return after this window is gone, so the handler checks
    // the reference before using it.
    ZendeskHelp::sdk().showSupportScreen(gameObject(), [self = engine::Ref<ZendeskScene>(this)] {
        if (ZendeskScene* alive = self.get()) alive->backToTheGame();
    });
}

void ZendeskScene::backToTheGame() {
    setCameraAvailability(true);
    hideInitiated();
}

bool ZendeskHelp::isFeatureEnabled() {
    return GameFeatures::zendeskFeature();
}

ILoadingTaskV2Ptr ZendeskHelp::getLoadingTask(ZendeskSettings newConfig) {
    state().config = std::move(newConfig);
    // The task reads the stored settings when it runs, not when it is built, so a later
    // getLoadingTask call made before then replaces them.
    return LoadingTaskV2::create("Zendesk", [] { return performInit(); });
}

async::Task<> ZendeskHelp::performInit() {
    co_await init(state().config);
}

async::Task<> ZendeskHelp::init(ZendeskSettings config) {
    HelpDeskState& helpDesk = state();
    if (helpDesk.coreStarted || !isFeatureEnabled()) co_return;
    // Set before the await, so a second init during the wait returns at once. It stays set after
    // an error, so only resetProcessState allows another start.
    helpDesk.coreStarted = true;
    try {
        const PlayerPtr& player = Api::Instance().currentPlayer();
        // Stored before the SDK starts; an empty string is written when there is no player or the
        // player has no full id.
        engine::Preferences::current().setString(kAnonymousGuidKey, player && player->fullId ? *player->fullId : "");
        engine::GameObject* host = engine::GameObject::create("Zendesk");
        host->dontDestroyOnLoad();
        helpDesk.zendeskObj = host;
        // Turns the SDK's callback into a result this coroutine can await; the steps below need
        // the settings it carries.
        async::CompletionSource<IHelpDeskSdk::SettingsAnswer> answered;
        sdk().start(config, currentLanguage(),
                    [answered](IHelpDeskSdk::SettingsAnswer answer) mutable { answered.setResult(std::move(answer)); });
        auto waiting = answered.task();
        const IHelpDeskSdk::SettingsAnswer answer = co_await waiting;
        if (answer.error) {
            engine::Log::error("[ZendeskHelp] the help desk did not start: " + *answer.error);
            co_return;
        }
        sdk().loadStoredData();
        sdk().startAuthentication(currentLanguage());
        sdk().loadTexts(currentLanguage());
        sdk().startProviders(answer.settings);
        helpDesk.settings = answer.settings;
        // Set last: until every call above has returned, open still leads to the community page,
        // and an exception in one of them keeps it that way.
        helpDesk.isReady = true;
    } catch (const std::exception& failure) {
        engine::Log::error(std::string("[ZendeskHelp] the help desk's start failed: ") + failure.what());
    }
}

void ZendeskHelp::open() {
    if (isFeatureEnabled() && isReady()) {
        newAction();
    } else {
        oldAction();
    }
}

void ZendeskHelp::newAction() {
    ZendeskScene::createPopUp(nullptr);
}

void ZendeskHelp::oldAction() {
    SettingsLinks::current().gameGroup();
}

bool ZendeskHelp::isReady() {
    return state().isReady;
}

const ZendeskSettings& ZendeskHelp::config() {
    return state().config;
}

void ZendeskHelp::installSdk(std::unique_ptr<IHelpDeskSdk> sdk) {
    // Destroys the SDK held before, so a reference obtained earlier from sdk() must not be used
    // after this.
    state().sdk = std::move(sdk);
}

IHelpDeskSdk& ZendeskHelp::sdk() {
    HelpDeskState& helpDesk = state();
    // Created on first use, so a replacement has to be installed before init for the start to
    // reach it.
    if (!helpDesk.sdk) helpDesk.sdk = makeHelpDeskStandIn();
    return *helpDesk.sdk;
}

void ZendeskHelp::resetProcessState() {
    HelpDeskState& helpDesk = state();
    // The host survives scene changes, so it is destroyed here before the assignment below drops
    // the reference to it.
    if (engine::GameObject* host = helpDesk.zendeskObj.get()) engine::destroy(host);
    helpDesk = HelpDeskState{};
}

}  // namespace bw
