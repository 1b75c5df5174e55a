#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/devices/device_journal.h"
#include "platform/devices/plugins/plugin_rules.h"
#include "platform/devices/plugins/scripted_ad_network.h"
#include "platform/devices/plugins/simulated_jvm.h"
#include "platform/engine/ref.h"

namespace bw::devices {

class PluginHostTicker;

// The maker's native plug-ins in the simulated Java VM: the nine classes the game calls (the ad plug-in and its
// A/B values, five analytics plug-ins, the hang watchdog, the in-app review), each static method as the rule table
// says. Every call is a journal line. A method announcing a callback number under a rule's key is answered with a
// reply parcel {"method", "arguments", "data": {"callback": n}} delivered to "PlinthSdk"/"onParcelCallback"
// through the engine's message delivery, the rule's number of frames later, from the main thread or from a worker
// thread (which the host waits for, so that runs stay repeatable). When the table gives the ad plug-in a
// behaviour ("ads"), its network (ScriptedAdNetwork) answers the ad commands and availability questions besides.
// Main thread only.
class ScriptedPluginHost {
public:
    static constexpr std::string_view kVoidString = "(Ljava/lang/String;)V";
    static constexpr std::string_view kBool = "()Z";
    static constexpr std::string_view kStringString = "(Ljava/lang/String;)Ljava/lang/String;";
    static constexpr std::string_view kReplyObject = "PlinthSdk";
    static constexpr std::string_view kReplyMethod = "onParcelCallback";

    // Defines the plug-in classes without rules: every method answers false, the empty text or nothing.
    ScriptedPluginHost(SimulatedJvm& jvm, DeviceJournal& journal);
    ~ScriptedPluginHost();
    ScriptedPluginHost(const ScriptedPluginHost&) = delete;
    ScriptedPluginHost& operator=(const ScriptedPluginHost&) = delete;

    // Defines the classes again by the rules (before the game looks them up); replies already due stay.
    void setRules(const PluginRules& rules);
    std::size_t scheduledReplies() const { return scheduled_.size(); }
    ScriptedAdNetwork& adNetwork() { return adNetwork_; }
    // One frame passes: the replies due now are delivered in the order they were made.
    void advanceFrame();

private:
    struct ScheduledReply {
        std::int32_t framesLeft;
        bool fromWorker;
        std::string parcel;
    };

    JavaValue answer(const std::string& className, const std::string& method, std::string_view signature,
                     const PluginMethodRule* rule, const std::optional<std::string>& argument);
    void scheduleReplies(const PluginMethodRule& rule, const json::NodePtr& request);
    void deliver(const ScheduledReply& reply);
    void replyFromAdNetwork(std::int32_t callback, std::string_view method, json::NodePtr arguments);
    void ensureTicker();

    SimulatedJvm& jvm_;
    DeviceJournal& journal_;
    std::vector<ScheduledReply> scheduled_;
    ScriptedAdNetwork adNetwork_{[this](std::int32_t callback, std::string_view method, json::NodePtr arguments) {
        replyFromAdNetwork(callback, method, std::move(arguments));
    }};
    engine::Ref<PluginHostTicker> ticker_;
};

}  // namespace bw::devices
