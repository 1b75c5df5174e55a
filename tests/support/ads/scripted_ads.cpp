/*
 * Runs the rewarded-video stack against scripted plug-in rules and an ad screen that the test
 * operates. ScriptedAds installs the plug-ins, the ad facade over them, the manager and the viewer
 * as the current ones; setUpRewardedVideos then initialises them and starts a load. A shown ad
 * hands its callback to ScriptedAdScreen, and press() feeds events back through it.
 */
#include "support/ads/scripted_ads.h"

#include <utility>

#include "platform/devices/plugins/plugin_rules.h"

namespace bw::test {

namespace {

// A game api of a test: no scene, no context, no player.
class TestGameApi final : public ITesselGameApi {
public:
    engine::Scene& activeScene() const override { throw std::logic_error("The test's game api has no scene"); }
    ISubjectContext* context() const override { return nullptr; }
    std::optional<std::string> playerId() const override { return std::nullopt; }
};

}  // namespace

void ScriptedAdScreen::show(bool rewarded, std::function<void(Event)> onEvent) {
    ++shows;
    lastRewarded = rewarded;
    onEvent_ = std::move(onEvent);
}

void ScriptedAdScreen::press(Event event) {
    if (!onEvent_) return;
    // Calls a copy, because the handler may hide or show the screen and so replace onEvent_ while
    // it runs. An event other than Tap clears the member first, so isShown() is already false
    // inside the handler and a new show() made there is kept.
    std::function<void(Event)> onEvent = onEvent_;
    if (event != Event::Tap) onEvent_ = nullptr;
    onEvent(event);
}

ScriptedAds::ScriptedAds(std::string_view adsRule) {
    auto plugins = std::make_unique<NativePlugins>();
    plugins_ = plugins.get();
    NativePlugins::install(std::move(plugins));
    plugins_->callbacks.init();
    auto ads = std::make_unique<RewardedAds>(std::make_unique<RewardedAdsAndroidProvider>(), clock);
    ads_ = ads.get();
    RewardedAds::install(std::move(ads));
    network().setScreen(&screen);
    setRules(adsRule);
    RewardedVideoManager::installForTests(&manager);
    RewardedVideoViewer::installForTests(&viewer);
}

// Undoes the constructor in reverse, so the static pointers to the members viewer and manager are
// cleared before those die, and the facade goes before its plug-ins.
ScriptedAds::~ScriptedAds() {
    RewardedVideoViewer::installForTests(nullptr);
    RewardedVideoManager::installForTests(nullptr);
    RewardedAds::install(nullptr);
    NativePlugins::install(nullptr);
}

void ScriptedAds::setRules(std::string_view adsRule, std::string_view otherRules) {
    // With adsRule {"frames": 1} and otherRules "x": 2 the table reads {"ads": {"frames": 1}, "x":
    // 2}. Other rules from an earlier call are not carried over.
    std::string table = "{\"ads\": " + std::string(adsRule);
    if (!otherRules.empty()) table += ", " + std::string(otherRules);
    table += "}";
    plugins_->pluginHost.setRules(devices::PluginRules::parse(table, "the test"));
}

std::size_t ScriptedAds::journalCount(std::string_view text) const {
    std::size_t found = 0;
    for (const std::string& line : plugins_->journal.lines())
        if (line.find(text) != std::string::npos) ++found;
    return found;
}

RewardedVideoConfig ScriptedAds::gameConfig() {
    RewardedVideoConfig config;
    config.preloadPolicy = RewardedVideoConfig::PreloadPolicy::AlwaysPreloadAsync;
    config.maxLoadTime = 10.0f;
    config.manualInit = true;
    return config;
}

void ScriptedAds::setUpRewardedVideos(RewardedVideoConfig config) {
    ads_->setRewardedVideoEnabled(true);
    ads_->performInit();
    manager.init(config);
    viewer.init(std::make_shared<TestGameApi>(), config);
    // Loads last, so the manager and viewer are already initialised when the result arrives.
    ads_->loadRewarded();
}

}  // namespace bw::test
