#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/plugins/simulated_jvm.h"
#include "platform/json/node.h"

namespace bw::devices {

// A reply a plug-in sends to a request that announced a callback number under `key` in its "arguments".
struct PluginReplyRule {
    // The request's "method" it answers; empty: any request that announced the key.
    std::string request;
    std::string key;
    // Frames after the request; 0 delivers it inside the call.
    std::int32_t frames = 1;
    bool fromWorker = false;
    // How many times the same reply comes: 0 never, 2 twice.
    std::int32_t times = 1;
    // The reply's "method"; empty: the request's.
    std::string method;
    // The reply's "arguments" (an object), or none.
    json::NodePtr arguments;
};

// How one static method of a plug-in class behaves: it answers (its result, its replies), throws, or is missing.
struct PluginMethodRule {
    enum class Behaviour { Answer, Throw, Missing };
    std::string className;
    std::string method;
    Behaviour behaviour = Behaviour::Answer;
    // What a boolean or text method answers; a method without a rule answers false or the empty text.
    JavaValue result;
    // The exception's message, for Throw.
    std::string message;
    std::vector<PluginReplyRule> replies;
};

// How a plug-in class is found: it is there, it is missing (the lookup finds nothing), or its lookup throws.
struct PluginClassRule {
    enum class Lookup { Found, Missing, Throw };
    std::string className;
    Lookup lookup = Lookup::Found;
    std::string message;
};

// How the ad plug-in behaves when the table gives it a behaviour: a load readies an ad `loadFrames` frames
// later; a show of a ready ad ends `frames` frames later as `outcome` says, unless the player decides on the ad's
// screen; a show without a ready ad fails at once.
struct AdPluginRule {
    enum class Outcome { Finish, Close, Tap, Fail, Never };
    std::int32_t loadFrames = 60;
    Outcome outcome = Outcome::Finish;
    std::int32_t frames = 120;
};

// The rule table of the scripted plug-ins:
// {"classes": [{"class", "lookup": "missing" | "throw", "message"}],
//  "methods": [{"class", "method", "behaviour": "answer" | "throw" | "missing", "result", "message",
//               "replies": [{"request", "key", "frames", "thread": "main" | "worker", "times", "method",
//                            "arguments"}]}],
//  "ads": {"loadFrames", "outcome": "finish" | "close" | "tap" | "fail" | "never", "frames"}}
struct PluginRules {
    std::vector<PluginClassRule> classes;
    std::vector<PluginMethodRule> methods;
    // None: the ad plug-in answers by its method rules only.
    std::optional<AdPluginRule> ads;

    // A table that does not read (bad JSON, an unknown word, a field of the wrong type) is logged and gives no
    // rules: every plug-in method answers without replies.
    static PluginRules parse(std::string_view text, std::string_view origin);
    static PluginRules load(const std::filesystem::path& file);
};

}  // namespace bw::devices
