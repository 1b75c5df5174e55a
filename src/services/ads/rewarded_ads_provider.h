#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "core/callbacks/callback_types.h"
#include "core/json/json_object.h"

namespace bw {

class NativePlugins;

// The ad network as the facade reaches it.
class IRewardedAdsProvider {
public:
    virtual ~IRewardedAdsProvider() = default;
    // `callback` hears once whether the ad was watched to the end; `onVideoClick` hears a tap on it.
    virtual void showVideo(GenericCallback<bool> callback, GenericCallback<bool> onVideoClick) = 0;
    virtual bool isVideoAvailable() = 0;
    virtual void showInterstitial(GenericCallback<bool> callback, GenericCallback<bool> onVideoClick) = 0;
    virtual void loadInterstitial() = 0;
    virtual void loadRewarded() = 0;
    virtual bool isInterstitialAvailable() = 0;
    virtual void init(const JSONObject& arguments, CallbackVoid initCallback) = 0;
    virtual void enableDebug() = 0;
    // Forgets the show waiting for its replies: a reply that comes later reaches nobody.
    virtual void abandonShow() = 0;
};

// The native ad plug-in "com/ploxa/ads/RewardedAds": commands as parcels through its static "onGameParcel", the
// availability questions as static boolean calls. A failure to reach it is logged: a command is lost, a question
// answers false. Main thread only.
class RewardedAdsAndroidProvider final : public IRewardedAdsProvider {
public:
    static constexpr const char* JAVA_CLASS_NAME = "com/ploxa/ads/RewardedAds";
    static constexpr const char* JAVA_METHOD_NAME = "onGameParcel";

    // Over the plug-ins installed now and later (NativePlugins::current() at each call).
    RewardedAdsAndroidProvider() = default;

    void showVideo(GenericCallback<bool> callback, GenericCallback<bool> onVideoClick) override;
    bool isVideoAvailable() override { return ask("isVideoAvailable"); }
    void showInterstitial(GenericCallback<bool> callback, GenericCallback<bool> onVideoClick) override;
    void loadInterstitial() override { sendParcel("loadInterstitial"); }
    void loadRewarded() override { sendParcel("loadRewarded"); }
    bool isInterstitialAvailable() override { return ask("isInterstitialAvailable"); }
    // Sends "init" and calls back at once: the network counts as initialised once the command is handed over.
    void init(const JSONObject& arguments, CallbackVoid initCallback) override;
    void enableDebug() override { sendParcel("enableDebug"); }
    void abandonShow() override { clearPendingCallbacks(); }

    // The reply numbers of the latest show.
    const std::set<std::int32_t>& pendingCallbacks() const { return pendingCallbacks_; }

private:
    void createVideoCall(const std::string& method, GenericCallback<bool> onAdFinished,
                         GenericCallback<bool> onVideoClick);
    void clearPendingCallbacks();
    void sendParcel(const std::string& method, const std::optional<JSONObject>& arguments = std::nullopt);
    bool ask(const std::string& question);

    std::set<std::int32_t> pendingCallbacks_;
};

}  // namespace bw
