#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/devices/plugins/scripted_ad_network.h"
#include "platform/net/steady_clock.h"
#include "services/ads/rewarded_ads.h"
#include "services/ads/rewarded_video_manager.h"
#include "services/ads/rewarded_video_viewer.h"
#include "services/native/native_plugins.h"

namespace bw::test {

// The ad's screen as a test drives it: it remembers the show and ends it on press().
class ScriptedAdScreen final : public devices::IAdScreen {
public:
    void show(bool rewarded, std::function<void(Event)> onEvent) override;
    void hide() override { onEvent_ = nullptr; }
    bool isShown() const { return bool(onEvent_); }
    // A tap, or the end of the ad by the player's button.
    void press(Event event);

    int shows = 0;
    bool lastRewarded = false;

private:
    std::function<void(Event)> onEvent_;
};

// Fresh native plug-ins installed with the ad plug-in's behaviour `adsRule` (the table's "ads" object), a fresh
// ad facade over them on a steady clock of the test, the test's ad screen, and the rewarded-video manager and
// viewer set up with the game's configuration over a game api without a scene. Everything is uninstalled when
// it ends. Needs an engine with the ticker running.
class ScriptedAds {
public:
    explicit ScriptedAds(std::string_view adsRule = R"({"loadFrames": 1, "outcome": "finish", "frames": 1})");
    ~ScriptedAds();
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;

    // The table's other rules (a JSON object's members) beside the ads rule.
    void setRules(std::string_view adsRule, std::string_view otherRules = "");
    // Enables rewarded videos, initialises the network and sets the manager and viewer up.
    void setUpRewardedVideos(RewardedVideoConfig config = gameConfig());
    static RewardedVideoConfig gameConfig();

    NativePlugins& plugins() { return *plugins_; }
    RewardedAds& ads() { return *ads_; }
    devices::ScriptedAdNetwork& network() { return plugins_->pluginHost.adNetwork(); }
    // How many lines of the plug-ins' journal contain `text`.
    std::size_t journalCount(std::string_view text) const;

    ScriptedAdScreen screen;
    net::ManualSteadyClock clock;
    RewardedVideoManager manager;
    RewardedVideoViewer viewer;

private:
    NativePlugins* plugins_ = nullptr;
    RewardedAds* ads_ = nullptr;
};

}  // namespace bw::test
