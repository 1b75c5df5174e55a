/*
 * Serves the social switches through a lazily made instance, while the switches sit behind a
 * file-level pointer. The instance has no data of its own, so dropping it at re-login changes no
 * answer.
 */
#include "session/social/fb_login_manager.h"

namespace bw {

namespace {
constexpr SocialSwitches kShippedSwitches{};
const SocialSwitches* currentSwitches = &kShippedSwitches;
}  // namespace

FBLoginManager& FBLoginManager::Instance() {
    if (!instance_) instance_ = std::make_unique<FBLoginManager>();
    return *instance_;
}

void FBLoginManager::relogin() {
    // A reference taken from Instance() earlier is dangling after this.
    instance_.reset();
}

bool FBLoginManager::isFacebookAllowed() const {
    return currentSwitches->isFacebookAllowed;
}
bool FBLoginManager::hasAppleLogIn() const {
    return currentSwitches->hasAppleLogIn;
}

#if BW_DEV_BUILD
ScopedSocialSwitches::ScopedSocialSwitches(const SocialSwitches& switches)
    : previous_(currentSwitches), switches_(switches) {
    // Points at the member copy, so the caller's argument need not outlive the constructor.
    currentSwitches = &switches_;
}

ScopedSocialSwitches::~ScopedSocialSwitches() {
    currentSwitches = previous_;
}
#endif

}  // namespace bw
