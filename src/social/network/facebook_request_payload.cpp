/*
 * Turns an object request's mode and object id into the text carried by the request, and back.
 * applicationKey supplies the pass phrase that write and read both need; the two must be given the
 * same key. The reader tests prefix and length before it deciphers, and the JSON's fields after.
 */
#include "social/network/facebook_request_payload.h"

#include "core/json/json_object.h"
#include "core/secure/crypto.h"
#include "platform/engine/log.h"
#include "platform/engine/settings.h"
#include "social/network/facebook_graph.h"

#include <fmt/format.h>

namespace bw {

namespace {

constexpr std::string_view kAsk = "ask";
constexpr std::string_view kSend = "send";

}  // namespace

std::optional<std::string> FacebookRequestPayload::applicationKey() {
    const std::string appId = engine::Settings::get("social.facebookAppId").value_or("");
    const std::string suffix = engine::Settings::get("social.requestKeySuffix").value_or("");
    // A setting that is absent and one that is empty are treated alike.
    if (appId.empty() || suffix.empty()) {
        engine::Log::error("[FacebookRequests] social.facebookAppId or social.requestKeySuffix is not set");
        return std::nullopt;
    }
    return applicationKey(appId, suffix);
}

std::string FacebookRequestPayload::applicationKey(std::string_view appId, std::string_view suffix) {
    // The id comes first and nothing separates the parts: "123" and "abc" are hashed as "123abc".
    // Sender and receiver need the same order to get the same key.
    return Crypto::hash64(std::string(appId) + std::string(suffix));
}

std::string FacebookRequestPayload::write(const Content& content, std::string_view key) {
    JSONObject body;
    // Any mode other than Send is written as "ask".
    body.set("type", content.mode == SocialRequests::RequestMode::Send ? kSend : kAsk);
    body.set("object", content.objectId);
    return std::string(kPrefix) + Crypto::encode(body.ToString(), key);
}

std::optional<FacebookRequestPayload::Content> FacebookRequestPayload::read(std::string_view payload,
                                                                            std::string_view key) {
    // "PL:ab" has 5 characters and is refused; at least three must follow the prefix.
    if (payload.size() <= 5 || !payload.starts_with(kPrefix)) return std::nullopt;
    // The limit includes the prefix: 4096 bytes pass, 4097 are logged and skipped before any
    // deciphering.
    if (payload.size() > kMaxPayloadBytes) {
        engine::Log::warning(fmt::format("[FacebookRequests] a request's data of {} bytes is skipped", payload.size()));
        return std::nullopt;
    }
    const std::optional<std::string> text = Crypto::decode(payload.substr(kPrefix.size()), key);
    if (!text) return std::nullopt;
    const JSONObject body{std::string_view(*text)};
    // Presence is tested apart because textOf gives the same empty text for a missing key and an
    // empty one. An "object" that is present but not text is returned as an empty id, which the
    // caller has to check.
    if (!body.hasKey("type") || !body.hasKey("object")) return std::nullopt;
    const std::string type = facebook_graph::textOf(body, "type");
    if (type != kAsk && type != kSend) return std::nullopt;
    return Content{type == kSend ? SocialRequests::RequestMode::Send : SocialRequests::RequestMode::Ask,
                   facebook_graph::textOf(body, "object")};
}

}  // namespace bw
