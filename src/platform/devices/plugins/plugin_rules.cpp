/*
 * Turns a JSON table into PluginRules: parse() walks the classes, the methods with their replies,
 * and the ads, with one reader for each kind of rule. The readers share small typed accessors that
 * supply defaults for absent keys and throw RuleError for values of the wrong kind. parse()
 * catches that error, logs it with the origin and returns empty rules, so a table is taken whole
 * or not at all. load() adds reading the text from a file.
 */
#include "platform/devices/plugins/plugin_rules.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/json/parser.h"

namespace bw::devices {

namespace {

using json::NodePtr;

// A malformed rule.
struct RuleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The reference points into the node, so the node has to outlive its use. The second argument is
// the subject of the error message, as in "a reply is not an object".
const json::Object& asObject(const NodePtr& node, std::string_view what) {
    if (!node || !node->asObject()) throw RuleError(std::string(what) + " is not an object");
    return *node->asObject();
}

NodePtr member(const json::Object& object, std::string_view key) {
    const NodePtr* found = object.find(key);
    return found ? *found : NodePtr();
}

// An absent key gives an empty text unless it is required; a present key with another kind of
// value is an error either way. The required flag asks for presence alone, so "" is accepted.
std::string text(const json::Object& object, std::string_view key, bool required = false) {
    const NodePtr value = member(object, key);
    if (!value) {
        if (required) throw RuleError(std::string("\"") + std::string(key) + "\" is missing");
        return {};
    }
    const auto found = value->asString();
    if (!found) throw RuleError(std::string("\"") + std::string(key) + "\" is not a text");
    return std::string(*found);
}

std::int32_t whole(const json::Object& object, std::string_view key, std::int32_t fallback) {
    const NodePtr value = member(object, key);
    if (!value) return fallback;
    const json::Number* number = value->asNumber();
    // Numbers held as Double or Float are turned away before the conversion, so 1.5 is reported
    // instead of being cut to 1. Zero is accepted; a negative number is not.
    const auto found =
        number && number->kind() != json::Number::Kind::Double && number->kind() != json::Number::Kind::Float
            ? number->toInt32()
            : std::nullopt;
    if (!found || *found < 0) throw RuleError(std::string("\"") + std::string(key) + "\" is not a whole number >= 0");
    return *found;
}

// Maps a word to its value through the given table. The first entry doubles as the default for an
// absent or empty text, so the order of a table matters: without "thread", a reply gets "main" and
// thus false.
template <class Enum, std::size_t N>
Enum word(const json::Object& object, std::string_view key, const std::pair<std::string_view, Enum> (&words)[N]) {
    const std::string given = text(object, key);
    if (given.empty()) return words[0].second;
    for (const auto& [name, value] : words)
        if (name == given) return value;
    throw RuleError("\"" + std::string(key) + "\" is not one of the known words: " + given);
}

// An absent key counts as an empty list, which lets the callers loop without a check. The pointers
// are copied into a vector of their own, and a loop over the returned vector keeps it alive to its
// end.
std::vector<NodePtr> list(const json::Object& object, std::string_view key) {
    const NodePtr value = member(object, key);
    if (!value) return {};
    const json::Array* array = value->asArray();
    if (!array) throw RuleError(std::string("\"") + std::string(key) + "\" is not a list");
    return {array->begin(), array->end()};
}

PluginReplyRule readReply(const NodePtr& node) {
    const json::Object& object = asObject(node, "a reply");
    PluginReplyRule reply;
    reply.request = text(object, "request");
    // The key is the one field a reply must have; the request and the method may be left out and
    // are then empty.
    reply.key = text(object, "key", true);
    reply.frames = whole(object, "frames", 1);
    constexpr std::pair<std::string_view, bool> threads[] = {{"main", false}, {"worker", true}};
    reply.fromWorker = word(object, "thread", threads);
    reply.times = whole(object, "times", 1);
    reply.method = text(object, "method");
    reply.arguments = member(object, "arguments");
    // Called just for its check: arguments may be absent, but if given they must be an object, and
    // the returned reference is not needed.
    if (reply.arguments) asObject(reply.arguments, "\"arguments\"");
    return reply;
}

// Without a "result" the value is a default-constructed JavaValue. A number, list or object is an
// error rather than being converted.
JavaValue readResult(const json::Object& object) {
    const NodePtr value = member(object, "result");
    if (!value) return {};
    if (const bool* flag = value->asBool()) return *flag;
    if (const auto found = value->asString()) return std::string(*found);
    throw RuleError("\"result\" is neither a boolean nor a text");
}

PluginMethodRule readMethod(const NodePtr& node) {
    const json::Object& object = asObject(node, "a method rule");
    PluginMethodRule rule;
    rule.className = text(object, "class", true);
    rule.method = text(object, "method", true);
    using Behaviour = PluginMethodRule::Behaviour;
    constexpr std::pair<std::string_view, Behaviour> behaviours[] = {
        {"answer", Behaviour::Answer}, {"throw", Behaviour::Throw}, {"missing", Behaviour::Missing}};
    rule.behaviour = word(object, "behaviour", behaviours);
    rule.result = readResult(object);
    rule.message = text(object, "message");
    // An error in one reply passes through here uncaught and discards the whole table, not just
    // this method.
    for (const NodePtr& reply : list(object, "replies")) rule.replies.push_back(readReply(reply));
    return rule;
}

PluginClassRule readClass(const NodePtr& node) {
    const json::Object& object = asObject(node, "a class rule");
    PluginClassRule rule;
    rule.className = text(object, "class", true);
    using Lookup = PluginClassRule::Lookup;
    // "found" stands first because it is the lookup used when the rule names none.
    constexpr std::pair<std::string_view, Lookup> lookups[] = {
        {"found", Lookup::Found}, {"missing", Lookup::Missing}, {"throw", Lookup::Throw}};
    rule.lookup = word(object, "lookup", lookups);
    rule.message = text(object, "message");
    return rule;
}

AdPluginRule readAds(const NodePtr& node) {
    const json::Object& object = asObject(node, "\"ads\"");
    AdPluginRule rule;
    // The rule's own initial value is handed in as the fallback, so the default is kept in one
    // place, the AdPluginRule type. The frames below work the same way.
    rule.loadFrames = whole(object, "loadFrames", rule.loadFrames);
    using Outcome = AdPluginRule::Outcome;
    constexpr std::pair<std::string_view, Outcome> outcomes[] = {{"finish", Outcome::Finish},
                                                                 {"close", Outcome::Close},
                                                                 {"tap", Outcome::Tap},
                                                                 {"fail", Outcome::Fail},
                                                                 {"never", Outcome::Never}};
    rule.outcome = word(object, "outcome", outcomes);
    rule.frames = whole(object, "frames", rule.frames);
    return rule;
}

}  // namespace

PluginRules PluginRules::parse(std::string_view rulesText, std::string_view origin) {
    const json::ParseResult parsed = json::parse(rulesText);
    try {
        // A syntax error is rethrown as a RuleError to share the one log line and the empty result
        // of the handler below.
        if (!parsed.ok()) throw RuleError(parsed.error->describe());
        const json::Object& root = asObject(parsed.root, "the table");
        PluginRules rules;
        for (const NodePtr& node : list(root, "classes")) rules.classes.push_back(readClass(node));
        for (const NodePtr& node : list(root, "methods")) rules.methods.push_back(readMethod(node));
        // Without an "ads" member, rules.ads keeps its initial value; a member that is there but
        // not an object fails the table.
        if (const NodePtr ads = member(root, "ads")) rules.ads = readAds(ads);
        return rules;
    } catch (const RuleError& error) {
        engine::Log::error("[PluginHost] The rules of " + std::string(origin) + " do not read (" + error.what() +
                           "); no plug-in replies");
        return {};
    }
}

PluginRules PluginRules::load(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser unchanged, without line-end translation on
    // platforms that do it.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::error("[PluginHost] No rules at " + file.string() + "; no plug-in replies");
        return {};
    }
    std::ostringstream content;
    content << in.rdbuf();
    // The path serves as the origin, so a parse error in the log names the file.
    return parse(content.str(), file.string());
}

}  // namespace bw::devices
