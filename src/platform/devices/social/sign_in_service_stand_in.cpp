#include "platform/devices/social/sign_in_service_stand_in.h"

namespace bw::devices {

namespace {
const SignInError kUnreachable{1000, "The sign-in service did not sign the account in."};

std::unique_ptr<SignInServiceStandIn>& instance() {
    // Instance storage.
    static std::unique_ptr<SignInServiceStandIn> service = std::make_unique<SignInServiceStandIn>();
    return service;
}
}  // namespace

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
        } else if (const auto* account = std::get_if<SocialAccount>(&answer)) {
            if (SocialTokenIssuer* issuer = SocialTokenIssuer::current()) {
                signInWithIssuer(*issuer, *account, std::move(logIn)).forget();
            } else if (logIn.onError) {
                logIn.onError(kUnreachable);
            }
        } else if (logIn.onError) {
            logIn.onError(std::get<SignInError>(answer));
        }
    }
}

async::Task<> SignInServiceManager::signInWithIssuer(SocialTokenIssuer& issuer, SocialAccount account, Pending logIn) {
    auto asking = issuer.tokenFor(SocialTokenKind::AppleIdentity, account);
    const std::optional<std::string> token = co_await asking;
    if (!token) {
        if (logIn.onError) logIn.onError(kUnreachable);
        co_return;
    }
    const SignInCredential credential = SignInIdCredential{account.user, {token->begin(), token->end()}};
    if (logIn.onSuccess) logIn.onSuccess(credential);
}

}  // namespace bw::devices
