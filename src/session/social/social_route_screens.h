#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "session/social/social_route_services.h"

#include <vector>

namespace bw {

class GameScene;

// The social routes' screens over the active scene: its loading indicator, the provider choice, the profile
// conflict and the network-error pop-up with retry. Reloading goes through the given call.
class SocialRouteScreens final : public ISocialRouteScreens {
public:
    explicit SocialRouteScreens(CallbackVoid reloadGame);

    // Each hide balances the latest show on the scene that show went to, while that scene exists.
    void showLoadingOverlay() override;
    void hideLoadingOverlay() override;
    void openProviderChoice(GenericCallback<LogInProvider> onPicked, CallbackVoid onClosed) override;
    void openMergeProfiles(const MergeProfileResult& result, GenericCallback<MergeProfileDiff> onLoad,
                           CallbackVoid onClosed) override;
    void openNetworkErrorWithRetry(CallbackVoid onRetry, CallbackVoid onClosed) override;
    void reloadGame() override;

private:
    CallbackVoid reloadGame_;
    std::vector<engine::Ref<GameScene>> overlayScenes_;
};

// Makes the screens the social routes use; start-up calls it with the road of every reload (no final task or
// callback). A later call replaces the screens.
SocialRouteScreens& installSocialRouteScreens(CallbackVoid reloadGame);

}  // namespace bw
