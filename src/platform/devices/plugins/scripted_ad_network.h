#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/devices/plugins/plugin_rules.h"
#include "platform/json/node.h"

namespace bw::devices {

// What the ad plug-in shows while an ad plays; the window's overlay is one.
class IAdScreen {
public:
    enum class Event { Tap, Finish, Close };
    virtual ~IAdScreen() = default;
    // Shows the ad above everything; `onEvent` hears each tap on it and its end (Finish or Close) once.
    virtual void show(bool rewarded, std::function<void(Event)> onEvent) = 0;
    // Takes the ad's screen away without an event (the rule ended the ad).
    virtual void hide() = 0;
};

// The ad network behind the scripted ad plug-in, as its rule says: "loadRewarded" (and "loadInterstitial" once
// "init" named an "interstitialUnit") readies an ad `loadFrames` frames later, the availability questions answer
// whether one is ready, and a show uses the ready ad up. A show answers its "callback" number once with
// {"success"} and its "videoClick" number at most once; a show without a ready ad, or while another plays, fails
// at once. The rule ends a show (finish, close, tap then finish, fail at once, never) unless the player decides on
// the screen. Main thread only.
class ScriptedAdNetwork {
public:
    // Sends a reply parcel to a callback number: its "method" and "arguments" (none for a click).
    using Reply = std::function<void(std::int32_t callback, std::string_view method, json::NodePtr arguments)>;

    explicit ScriptedAdNetwork(Reply reply) : reply_(std::move(reply)) {}
    ~ScriptedAdNetwork();
    ScriptedAdNetwork(const ScriptedAdNetwork&) = delete;
    ScriptedAdNetwork& operator=(const ScriptedAdNetwork&) = delete;

    // A new rule forgets every loaded ad and the ad showing; none switches the behaviour off.
    void setRule(const std::optional<AdPluginRule>& rule);
    bool isActive() const { return rule_.has_value(); }
    // The screen shown during an ad; none shows nothing.
    void setScreen(IAdScreen* screen) { screen_ = screen; }
    // With a window the player ends each ad on its screen; headless and in tests the rule does.
    void setPlayerDecides(bool playerDecides) { playerDecides_ = playerDecides; }

    void onParcel(const json::NodePtr& parcel);
    bool isAvailable(bool rewarded) const { return kind(rewarded).ready; }
    bool isShowing() const { return show_.has_value(); }
    // Whether frames still have to pass for a load or a show to end.
    bool waitsForFrames() const;
    void advanceFrame();

private:
    struct Kind {
        bool ready = false;
        // Frames until a requested ad is ready; none while nothing loads.
        std::optional<std::int32_t> loading;
    };
    struct Show {
        std::string method;
        std::int32_t callback = 0;
        std::optional<std::int32_t> click;
        std::int32_t framesLeft = 0;
        bool clicked = false;
        // Tells this show's screen events from a later show's.
        std::uint64_t serial = 0;
    };

    const Kind& kind(bool rewarded) const { return rewarded ? rewarded_ : interstitial_; }
    Kind& kind(bool rewarded) { return rewarded ? rewarded_ : interstitial_; }
    void load(bool rewarded);
    void startShow(bool rewarded, std::string_view method, const json::NodePtr& arguments);
    void onScreenEvent(std::uint64_t serial, IAdScreen::Event event);
    void hideScreen();
    void tap();
    void end(bool success);
    void answer(std::int32_t callback, std::string_view method, bool success);

    Reply reply_;
    std::optional<AdPluginRule> rule_;
    IAdScreen* screen_ = nullptr;
    bool playerDecides_ = false;
    bool interstitialUnit_ = false;
    Kind rewarded_;
    Kind interstitial_;
    std::optional<Show> show_;
    std::uint64_t shows_ = 0;
};

}  // namespace bw::devices
