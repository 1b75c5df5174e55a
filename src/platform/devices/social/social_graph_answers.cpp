#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "platform/devices/social/social_network_stand_in.h"
#include "platform/json/node.h"
#include "platform/json/printer.h"

namespace bw::devices {

namespace {

std::string field(const std::map<std::string, std::string>& fields, const std::string& key) {
    const auto found = fields.find(key);
    return found == fields.end() ? std::string() : found->second;
}

// The "limit" field; none or unreadable: no limit.
std::size_t limitOf(const std::map<std::string, std::string>& fields) {
    const std::string text = field(fields, "limit");
    std::size_t limit = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
    return error == std::errc() && end == text.data() + text.size() ? limit : static_cast<std::size_t>(-1);
}

json::NodePtr personNode(const SocialGraphPerson& person) {
    json::NodePtr node = json::Node::makeObject();
    json::Object& object = *node->asObject();
    object.set("id", json::Node::makeString(person.id));
    object.set("name", json::Node::makeString(person.name));
    object.set("first_name", json::Node::makeString(person.firstName));
    json::NodePtr data = json::Node::makeObject();
    data->asObject()->set("url", json::Node::makeString(person.pictureUrl));
    json::NodePtr picture = json::Node::makeObject();
    picture->asObject()->set("data", std::move(data));
    object.set("picture", std::move(picture));
    return node;
}

json::NodePtr requestNode(const SocialGraphAppRequest& request) {
    json::NodePtr node = json::Node::makeObject();
    json::Object& object = *node->asObject();
    object.set("id", json::Node::makeString(request.id));
    object.set("data", json::Node::makeString(request.data));
    object.set("message", json::Node::makeString(request.message));
    if (request.from) {
        json::NodePtr from = json::Node::makeObject();
        from->asObject()->set("id", json::Node::makeString(request.from->id));
        from->asObject()->set("name", json::Node::makeString(request.from->name));
        object.set("from", std::move(from));
    }
    return node;
}

template <typename T, typename ToNode>
std::string dataAnswer(const std::vector<T>& entries, std::size_t limit, ToNode toNode) {
    json::NodePtr data = json::Node::makeArray();
    for (std::size_t i = 0; i < entries.size() && i < limit; ++i) data->asArray()->push_back(toNode(entries[i]));
    json::NodePtr answer = json::Node::makeObject();
    answer->asObject()->set("data", std::move(data));
    return json::print(answer);
}

std::string idAnswer(const std::string& id) {
    json::NodePtr answer = json::Node::makeObject();
    answer->asObject()->set("id", json::Node::makeString(id));
    return json::print(answer);
}

}  // namespace

void SocialNetworkStandIn::graphRequest(SocialGraphMethod method, const std::string& path,
                                        const std::map<std::string, std::string>& fields,
                                        const std::function<void(const SocialGraphAnswer&)>& onResult) {
    failIfScripted();
    graphCalls_.push_back({method, path, fields});
    const SocialGraphAnswer answer = answerGraph(graphCalls_.back());
    if (onResult) onResult(answer);
}

SocialGraphAnswer SocialNetworkStandIn::answerGraph(const SocialGraphCall& call) {
    if (script.graph.error) return {*script.graph.error, ""};
    if (!script.loggedIn) return {"An active access token must be used", ""};
    const SocialGraphScript& graph = script.graph;
    if (call.method == SocialGraphMethod::Get) {
        const std::size_t limit = limitOf(call.fields);
        if (call.path == "/me/friends") return {"", dataAnswer(graph.friends, limit, personNode)};
        if (call.path == "/me/invitable_friends") return {"", dataAnswer(graph.invitableFriends, limit, personNode)};
        if (call.path == "/me/apprequests") return {"", dataAnswer(graph.appRequests, limit, requestNode)};
    }
    if (call.method == SocialGraphMethod::Post && call.path == "/me/feed") {
        feedPosts_.push_back(call.fields);
        return {"", idAnswer(fmt::format("{}_{}", script.loggedIn->userId, feedPosts_.size()))};
    }
    if (call.method == SocialGraphMethod::Delete && call.path.size() > 1 && call.path.front() == '/') {
        auto& requests = script.graph.appRequests;
        const std::string id = call.path.substr(1);
        const auto found =
            std::find_if(requests.begin(), requests.end(), [&](const SocialGraphAppRequest& r) { return r.id == id; });
        if (found == requests.end()) return {fmt::format("Unknown request {}", id), ""};
        requests.erase(found);
        return {"", "{\"success\":true}"};
    }
    return {fmt::format("Unsupported graph call {}", call.path), ""};
}

void SocialNetworkStandIn::appRequest(const SocialAppRequestContent& content,
                                      const std::function<void(const SocialAppRequestResult&)>& onResult) {
    failIfScripted();
    appRequestDialogs_.push_back(content);
    SocialAppRequestResult result;
    result.cancelled = script.graph.dialogCancels;
    if (!result.cancelled) result.requestId = fmt::format("request-{}", ++sentRequests_);
    if (onResult) onResult(result);
}

}  // namespace bw::devices
