#pragma once

#include "platform/async/task.h"
#include "platform/devices/social/social_token_issuer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bw::devices {

// A credential of the sign-in service's own kind: a user id and an identity token (UTF-8 bytes).
struct SignInIdCredential {
    std::string user;
    std::vector<std::uint8_t> identityToken;
};

// A stored password credential: the service may answer with one instead.
struct SignInPasswordCredential {
    std::string user;
};

using SignInCredential = std::variant<SignInIdCredential, SignInPasswordCredential>;

struct SignInError {
    int code = 0;
    std::string localizedDescription;
};

// The sign-in service's manager: a log-in answers through its callbacks from the next pump (update).
class SignInServiceManager {
public:
    using OnSuccess = std::function<void(const SignInCredential&)>;
    using OnError = std::function<void(const SignInError&)>;

    void loginWithAppleId(OnSuccess onSuccess, OnError onError);
    // Delivers the answers due; the game calls it once a frame.
    void update();
    int logInsStarted() const { return logInsStarted_; }

private:
    struct Pending {
        OnSuccess onSuccess;
        OnError onError;
    };
    static async::Task<> signInWithIssuer(SocialTokenIssuer& issuer, SocialAccount account, Pending logIn);
    std::vector<Pending> pending_;
    int logInsStarted_ = 0;
};

// How the sign-in service stand-in answers.
struct SignInServiceScript {
    bool supported = true;
    // The answer to a log-in: a credential; an account, signed in with the identity service (SocialTokenIssuer)
    // for its identity token; or an error (the player cancelled, the service failed).
    std::variant<SignInCredential, SocialAccount, SignInError> answer =
        SignInError{1001, "The user canceled the sign-in."};
};

// The sign-in service, driven by a script that a test fixture or the developer menu sets.
class SignInServiceStandIn {
public:
    using Script = SignInServiceScript;

    static SignInServiceStandIn& current();
    static void reset(Script script = {});

    Script script;

    bool isCurrentPlatformSupported() const { return script.supported; }
    // A new manager; none where the platform does not support the service.
    std::unique_ptr<SignInServiceManager> createManager() const;
    int managersCreated() const { return managersCreated_; }

private:
    mutable int managersCreated_ = 0;
};

}  // namespace bw::devices
