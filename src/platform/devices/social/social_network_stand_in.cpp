#include "platform/devices/social/social_network_stand_in.h"

#include <memory>

namespace bw::devices {

namespace {
std::unique_ptr<SocialNetworkStandIn>& instance() {
    // Instance storage.
    static std::unique_ptr<SocialNetworkStandIn> network = std::make_unique<SocialNetworkStandIn>();
    return network;
}
}  // namespace

SocialNetworkStandIn& SocialNetworkStandIn::current() {
    return *instance();
}

void SocialNetworkStandIn::reset(Script script) {
    instance() = std::make_unique<SocialNetworkStandIn>();
    instance()->script = std::move(script);
}

void SocialNetworkStandIn::failIfScripted() const {
    if (script.failure) throw std::runtime_error(*script.failure);
}

void SocialNetworkStandIn::init(const std::function<void()>& onInitComplete) {
    failIfScripted();
    initialized_ = script.initSucceeds;
    if (onInitComplete) onInitComplete();
}

void SocialNetworkStandIn::activateApp() {
    ++activations_;
}
void SocialNetworkStandIn::setAutoLogAppEventsEnabled(bool enabled) {
    autoLogAppEvents_ = enabled;
}
void SocialNetworkStandIn::setAdvertiserIdCollectionEnabled(bool enabled) {
    advertiserIdCollection_ = enabled;
}

bool SocialNetworkStandIn::isLoggedIn() const {
    failIfScripted();
    return script.loggedIn.has_value();
}

std::optional<SocialAccessToken> SocialNetworkStandIn::currentAccessToken() const {
    return script.loggedIn;
}

void SocialNetworkStandIn::logInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    const std::function<void()>& onResult) {
    failIfScripted();
    lastPermissions_ = permissions;
    SocialTokenIssuer* issuer = SocialTokenIssuer::current();
    if (!script.logInAs || !issuer) {
        if (onResult) onResult();
        return;
    }
    logInWithIssuer(*issuer, *script.logInAs, alive_, onResult).forget();
}

async::Task<> SocialNetworkStandIn::logInWithIssuer(SocialTokenIssuer& issuer, SocialAccount account,
                                                    std::weak_ptr<bool> alive, std::function<void()> onResult) {
    auto asking = issuer.tokenFor(SocialTokenKind::Facebook, account);
    const std::optional<std::string> token = co_await asking;
    if (alive.expired()) co_return;
    if (token) current().script.loggedIn = SocialAccessToken{*token, account.user};
    if (onResult) onResult();
}

void SocialNetworkStandIn::logOut() {
    failIfScripted();
    script.loggedIn.reset();
}

void SocialNetworkStandIn::logAppEvent(const std::string& name, std::optional<double> valueToSum,
                                       const AnalyticsValues& parameters) {
    failIfScripted();
    AnalyticsRecorder* recorder = AnalyticsRecorder::current();
    if (!recorder) return;
    json::NodePtr fields = json::Node::makeObject();
    fields->asObject()->set("event", json::Node::makeString(name));
    if (valueToSum)
        fields->asObject()->set("valueToSum", json::Node::makeNumber(json::Number::fromDouble(*valueToSum)));
    fields->asObject()->set("parameters", AnalyticsRecorder::toJson(parameters));
    recorder->record("Facebook", "logAppEvent", fields);
}

void SocialNetworkStandIn::logPurchase(double amount, const std::string& currency, const AnalyticsValues& parameters) {
    failIfScripted();
    AnalyticsRecorder* recorder = AnalyticsRecorder::current();
    if (!recorder) return;
    json::NodePtr fields = json::Node::makeObject();
    fields->asObject()->set("amount", json::Node::makeNumber(json::Number::fromDouble(amount)));
    fields->asObject()->set("currency", json::Node::makeString(currency));
    fields->asObject()->set("parameters", AnalyticsRecorder::toJson(parameters));
    recorder->record("Facebook", "logPurchase", fields);
}

}  // namespace bw::devices
