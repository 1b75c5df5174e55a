/*
 * Gives the simulated VM bodies for a table of static methods and routes each call through
 * answer(), which plans replies, applies a throwing rule, asks the ad network, picks the result
 * and writes the journal line. Waiting replies are kept as printed text in scheduled_ until
 * advanceFrame() sends them, while ad network replies and those with zero frames go straight to
 * deliver(). A ticker component drives advanceFrame() when there is an engine, and it is created
 * only once something has to wait.
 */
#include "platform/devices/plugins/scripted_plugin_host.h"

#include <thread>
#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/message_delivery.h"
#include "platform/json/parser.h"
#include "platform/json/printer.h"

namespace bw::devices {

// Advances the host's replies once a frame, on its own object that survives scene changes.
class PluginHostTicker final : public engine::Component {
public:
    explicit PluginHostTicker(ScriptedPluginHost& host) : host_(&host) {}
    // After this an update still to come from the engine does nothing, so the component may
    // outlive the host.
    void release() { host_ = nullptr; }

protected:
    void update() override {
        if (host_) host_->advanceFrame();
    }

private:
    ScriptedPluginHost* host_;
};

namespace {

using json::Node;
using json::NodePtr;

struct PluginMethod {
    std::string_view className;
    std::string_view name;
    std::string_view signature;
};

constexpr std::string_view kAds = "com/ploxa/ads/RewardedAds";
constexpr PluginMethod kPluginMethods[] = {
    {kAds, "onGameParcel", ScriptedPluginHost::kVoidString},
    {kAds, "isVideoAvailable", ScriptedPluginHost::kBool},
    {kAds, "isInterstitialAvailable", ScriptedPluginHost::kBool},
    {"com/ploxa/ads/AppLovinMaxAbTests", "getValue", ScriptedPluginHost::kStringString},
    {"com/ploxa/analytics/firebase/UFirebaseAnalytics", "processParcel", ScriptedPluginHost::kVoidString},
    {"com/ploxa/analytics/devtodev/UDevToDev", "processParcel", ScriptedPluginHost::kVoidString},
    {"com/ploxa/analytics/appsflyer/UAppsFlyer", "processParcel", ScriptedPluginHost::kVoidString},
    {"com/ploxa/analytics/appmetrica/UAppMetrica", "processParcel", ScriptedPluginHost::kVoidString},
    {"com/ploxa/analytics/kochava/UKochava", "processParcel", ScriptedPluginHost::kVoidString},
    {"com/ploxa/anrcheck/AnrCheck", "setMessage", ScriptedPluginHost::kVoidString},
    {"com/ploxa/customactivity/ReviewApp", "showNativeAppReview", ScriptedPluginHost::kBool},
};

NodePtr member(const NodePtr& object, std::string_view key) {
    const json::Object* members = object ? object->asObject() : nullptr;
    const NodePtr* found = members ? members->find(key) : nullptr;
    return found ? *found : NodePtr();
}

// The argument as the journal shows it: a parcel as its object, any other text as a text.
NodePtr journalArgument(const std::optional<std::string>& argument, NodePtr parsed) {
    if (parsed && parsed->asObject()) return parsed;
    return argument ? Node::makeString(*argument) : NodePtr();
}

JavaValue defaultResult(std::string_view signature) {
    if (signature == ScriptedPluginHost::kBool) return false;
    if (signature == ScriptedPluginHost::kStringString) return std::string();
    return {};
}

NodePtr resultNode(const JavaValue& result) {
    if (const bool* flag = std::get_if<bool>(&result)) return Node::makeBool(*flag);
    if (const std::string* text = std::get_if<std::string>(&result)) return Node::makeString(*text);
    return {};
}

// What the ad network answers in place of the method's own result; nothing for the other methods.
std::optional<JavaValue> adNetworkResult(ScriptedAdNetwork& network, std::string_view className,
                                         std::string_view method, const NodePtr& parcel) {
    if (className != kAds || !network.isActive()) return std::nullopt;
    // The parcel is handled here, yet the method's own result still comes from its rule or the
    // default.
    if (method == "onGameParcel") network.onParcel(parcel);
    if (method == "isVideoAvailable") return JavaValue(network.isAvailable(true));
    if (method == "isInterstitialAvailable") return JavaValue(network.isAvailable(false));
    return std::nullopt;
}

}  // namespace

ScriptedPluginHost::ScriptedPluginHost(SimulatedJvm& jvm, DeviceJournal& journal) : jvm_(jvm), journal_(journal) {
    setRules({});
}

ScriptedPluginHost::~ScriptedPluginHost() {
    if (PluginHostTicker* ticker = ticker_.get()) {
        ticker->release();
        engine::destroy(&ticker->gameObject());
    }
}

void ScriptedPluginHost::setRules(const PluginRules& rules) {
    adNetwork_.setRule(rules.ads);
    // All classes go before any is defined again. Removing them inside the next loop would drop
    // the ad class's first method when its second row comes, since that class has three rows.
    for (const PluginMethod& known : kPluginMethods) jvm_.removeClass(known.className);
    for (const PluginMethod& known : kPluginMethods) {
        const std::string className(known.className);
        const std::string name(known.name);
        std::optional<PluginMethodRule> rule;
        // The last matching rule wins.
        for (const PluginMethodRule& candidate : rules.methods)
            if (candidate.className == className && candidate.method == name) rule = candidate;
        // Done even for a Missing method: the class is then found and only the method lookup
        // fails, with NoSuchMethodError.
        jvm_.defineClass(className);
        if (rule && rule->behaviour == PluginMethodRule::Behaviour::Missing) continue;
        // The body keeps its own copy of the rule, because `rules` belongs to the caller. The
        // signature can stay a view, as the table holds literals.
        jvm_.defineStaticMethod(
            className, name, std::string(known.signature),
            [this, className, name, signature = known.signature, rule](const std::optional<std::string>& argument) {
                return answer(className, name, signature, rule ? &*rule : nullptr, argument);
            });
    }
    // Class rules come last, since defining a method defines its class again and clears a lookup
    // failure.
    for (const PluginClassRule& rule : rules.classes) {
        if (rule.lookup == PluginClassRule::Lookup::Missing) jvm_.removeClass(rule.className);
        if (rule.lookup == PluginClassRule::Lookup::Throw)
            jvm_.failClassLookup(rule.className, {"java.lang.ExceptionInInitializerError", rule.message});
    }
}

JavaValue ScriptedPluginHost::answer(const std::string& className, const std::string& method,
                                     std::string_view signature, const PluginMethodRule* rule,
                                     const std::optional<std::string>& argument) {
    const NodePtr parsed = argument ? json::parse(*argument).root : NodePtr();
    // Replies are planned before the throw check, so a method that throws can still be answered.
    // One with zero frames is delivered here, which puts its journal line ahead of the line of the
    // call itself.
    if (rule && parsed) scheduleReplies(*rule, parsed);
    NodePtr line = Node::makeObject();
    json::Object& fields = *line->asObject();
    fields.set("call", Node::makeString(className));
    fields.set("method", Node::makeString(method));
    if (NodePtr shown = journalArgument(argument, parsed)) {
        DeviceJournal::maskSecrets(shown, className == kAds);
        fields.set("argument", shown);
    }
    // The line is written before the throw, which SimulatedJvm::invoke() turns into the pending
    // exception. The ad network isn't asked, so a throwing ad command loads and shows nothing.
    if (rule && rule->behaviour == PluginMethodRule::Behaviour::Throw) {
        fields.set("threw", Node::makeString(rule->message));
        journal_.write(line);
        throw JavaThrowable{"java.lang.IllegalStateException", rule->message};
    }
    const std::optional<JavaValue> fromNetwork = adNetworkResult(adNetwork_, className, method, parsed);
    // The ad network goes first, then the rule, then the default. With an active network, no ready
    // ad and a rule whose result is true, isVideoAvailable still answers false. Index 0 marks a
    // rule without a result.
    const JavaValue result = fromNetwork                         ? *fromNetwork
                             : rule && rule->result.index() != 0 ? rule->result
                                                                 : defaultResult(signature);
    if (adNetwork_.waitsForFrames()) ensureTicker();
    if (NodePtr shown = resultNode(result)) fields.set("result", shown);
    journal_.write(line);
    return result;
}

void ScriptedPluginHost::scheduleReplies(const PluginMethodRule& rule, const NodePtr& request) {
    const NodePtr requestMethod = member(request, "method");
    const std::string_view requested = requestMethod ? requestMethod->asString().value_or("") : "";
    const NodePtr arguments = member(request, "arguments");
    for (const PluginReplyRule& reply : rule.replies) {
        if (!reply.request.empty() && reply.request != requested) continue;
        const NodePtr number = member(arguments, reply.key);
        if (!number || !number->asNumber()) continue;
        NodePtr parcel = Node::makeObject();
        json::Object& fields = *parcel->asObject();
        fields.set("method", Node::makeString(reply.method.empty() ? requested : std::string_view(reply.method)));
        if (reply.arguments) fields.set("arguments", reply.arguments);
        NodePtr data = Node::makeObject();
        // The rule's key only finds the number; the reply names it "callback". With the key
        // "onDone", a request holding {"arguments": {"onDone": 7}} gets {"data": {"callback": 7}}.
        data->asObject()->set("callback", number);
        fields.set("data", data);
        // Printed once, so the copies are equal and later changes to the nodes don't reach them.
        // With times 2 and frames 1, both copies go out in the next frame.
        const std::string text = json::print(parcel);
        for (std::int32_t copy = 0; copy < reply.times; ++copy) {
            ScheduledReply scheduled{reply.frames, reply.fromWorker, text};
            if (reply.frames == 0) {
                deliver(scheduled);
            } else {
                scheduled_.push_back(std::move(scheduled));
                ensureTicker();
            }
        }
    }
}

void ScriptedPluginHost::advanceFrame() {
    // Due replies are moved out before the first is delivered, because a delivery may lead to a
    // call that adds to scheduled_. Such a new reply waits for a later frame, even with frames 1.
    // The split keeps the order within both lists.
    std::vector<ScheduledReply> due;
    std::vector<ScheduledReply> waiting;
    for (ScheduledReply& reply : scheduled_) (--reply.framesLeft <= 0 ? due : waiting).push_back(std::move(reply));
    scheduled_ = std::move(waiting);
    for (const ScheduledReply& reply : due) deliver(reply);
    // Last in the frame, so a load requested during one of the deliveries above already counts
    // this frame: with loadFrames 1 it is ready at once.
    adNetwork_.advanceFrame();
}

// Builds the same parcel shape as scheduleReplies() but skips the queue. A failed show with
// callback 7 sends {"method": "showVideo", "arguments": {"success": false}, "data": {"callback":
// 7}}.
void ScriptedPluginHost::replyFromAdNetwork(std::int32_t callback, std::string_view method, NodePtr arguments) {
    NodePtr parcel = Node::makeObject();
    json::Object& fields = *parcel->asObject();
    fields.set("method", Node::makeString(method));
    if (arguments) fields.set("arguments", std::move(arguments));
    NodePtr data = Node::makeObject();
    data->asObject()->set("callback", Node::makeNumber(json::Number::fromInt(callback)));
    fields.set("data", data);
    deliver(ScheduledReply{0, false, json::print(parcel)});
}

void ScriptedPluginHost::deliver(const ScheduledReply& reply) {
    NodePtr line = Node::makeObject();
    json::Object& fields = *line->asObject();
    fields.set("reply", Node::makeString(std::string(kReplyObject) + "." + std::string(kReplyMethod)));
    fields.set("thread", Node::makeString(reply.fromWorker ? "worker" : "main"));
    fields.set("parcel", json::parse(reply.parcel).root);
    journal_.write(line);
    engine::MessageDelivery& delivery = engine::MessageDelivery::instance();
    if (!reply.fromWorker) {
        delivery.deliver(kReplyObject, kReplyMethod, reply.parcel);
        return;
    }
    // The captured references stay valid because join() returns only when the worker is done. The
    // calling thread is blocked meanwhile, so a worker delivery must not wait for it.
    std::thread worker([&delivery, &reply] { delivery.deliver(kReplyObject, kReplyMethod, reply.parcel); });
    worker.join();
}

void ScriptedPluginHost::ensureTicker() {
    // Without an engine no ticker is made, and frames pass only when advanceFrame() is called
    // directly. The next reply that has to wait tries again.
    if (ticker_ || !engine::Engine::tryCurrent()) return;
    engine::GameObject* object = engine::GameObject::create("ScriptedPluginHost");
    object->dontDestroyOnLoad();
    ticker_ = object->addComponent<PluginHostTicker>(*this);
}

}  // namespace bw::devices
