#include "platform/devices/social/sign_in_service_stand_in.h"

#include "platform/devices/social/social_token.h"

namespace bw::devices {

namespace {
std::unique_ptr<SignInServiceStandIn>& instance() {
    // Instance storage.
    static std::unique_ptr<SignInServiceStandIn> service = std::make_unique<SignInServiceStandIn>();
    return service;
}
}  // namespace

SignInIdCredential SignInIdCredential::of(std::string_view user) {
    const std::string token = socialToken(SocialTokenKind::AppleIdentity, user, socialTokenSalt());
    return {std::string(user), std::vector<std::uint8_t>(token.begin(), token.end())};
}

SignInServiceStandIn& SignInServiceStandIn::current() {
    return *instance();
}

void SignInServiceStandIn::reset(Script script) {
    instance() = std::make_unique<SignInServiceStandIn>();
    instance()->script = std::move(script);
}

std::unique_ptr<SignInServiceManager> SignInServiceStandIn::createManager() const {
    if (!script.supported) return nullptr;
    ++managersCreated_;
    return std::make_unique<SignInServiceManager>();
}

void SignInServiceManager::loginWithAppleId(OnSuccess onSuccess, OnError onError) {
    ++logInsStarted_;
    pending_.push_back({std::move(onSuccess), std::move(onError)});
}

void SignInServiceManager::update() {
    auto due = std::move(pending_);
    pending_.clear();
    const auto& answer = SignInServiceStandIn::current().script.answer;
    for (auto& logIn : due) {
        if (const auto* credential = std::get_if<SignInCredential>(&answer)) {
            if (logIn.onSuccess) logIn.onSuccess(*credential);
        } else if (logIn.onError) {
            logIn.onError(std::get<SignInError>(answer));
        }
    }
}

}  // namespace bw::devices
