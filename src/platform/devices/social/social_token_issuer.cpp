#include "platform/devices/social/social_token_issuer.h"

#include "platform/engine/log.h"
#include "platform/json/parser.h"
#include "platform/json/printer.h"

#include <fmt/format.h>

namespace bw::devices {

namespace {
std::unique_ptr<SocialTokenIssuer>& installed() {
    // current() slot: filled by the game's start-up.
    static std::unique_ptr<SocialTokenIssuer> issuer;
    return issuer;
}
}  // namespace

SocialTokenIssuer::SocialTokenIssuer(std::string serverUrl) : serverUrl_(std::move(serverUrl)) {}

SocialTokenIssuer* SocialTokenIssuer::current() {
    return installed().get();
}

void SocialTokenIssuer::install(std::unique_ptr<SocialTokenIssuer> issuer) {
    installed() = std::move(issuer);
}

async::Task<std::optional<std::string>> SocialTokenIssuer::tokenFor(std::string_view kind, SocialAccount account) {
    net::HttpPost post;
    post.url = serverUrl_ + std::string(kLogInPath);
    post.contentType = "application/json";
    post.timeout = kTimeout;
    json::NodePtr request = json::Node::makeObject();
    request->asObject()->set("kind", json::Node::makeString(kind));
    request->asObject()->set("user", json::Node::makeString(account.user));
    request->asObject()->set("password", json::Node::makeString(account.password));
    post.body = json::print(request);
    if (!http_) http_ = std::make_unique<net::HttpClient>();
    auto sending = http_->post(std::move(post));
    const net::HttpResult result = co_await sending;
    if (!result.isCompleted()) {
        engine::Log::warning(fmt::format("[SocialStandIn] log-in of {} refused or failed: {} {}", kind,
                                         net::httpOutcomeName(result.outcome), result.status));
        co_return std::nullopt;
    }
    const json::ParseResult parsed = json::parse(result.body);
    const json::Object* answer = parsed.ok() && parsed.root ? parsed.root->asObject() : nullptr;
    const json::NodePtr* token = answer ? answer->find("token") : nullptr;
    const auto text = token && *token ? (*token)->asString() : std::nullopt;
    if (!text || text->empty()) {
        engine::Log::warning("[SocialStandIn] the identity service answered no token");
        co_return std::nullopt;
    }
    co_return std::string(*text);
}

}  // namespace bw::devices
