#pragma once

#include <memory>

namespace bw {

// The build's social switches.
struct SocialSwitches {
    bool isFacebookAllowed = false;
    bool hasAppleLogIn = false;
};

// The build's social switches; one instance, made on first access and dropped at re-login.
class FBLoginManager {
public:
    static FBLoginManager& Instance();
    static void relogin();

    bool isFacebookAllowed() const;
    bool hasAppleLogIn() const;
    void logInForCoins() {}
    void refreshFbLoginCoinsButton() {}

private:
    // The instance.
    static inline std::unique_ptr<FBLoginManager> instance_;
};

#if BW_DEV_BUILD
// Development builds only, for tests: other social switches while it lives; nested overrides restore in turn.
class ScopedSocialSwitches {
public:
    explicit ScopedSocialSwitches(const SocialSwitches& switches);
    ~ScopedSocialSwitches();
    ScopedSocialSwitches(const ScopedSocialSwitches&) = delete;
    ScopedSocialSwitches& operator=(const ScopedSocialSwitches&) = delete;

private:
    const SocialSwitches* previous_;
    SocialSwitches switches_;
};
#endif

}  // namespace bw
