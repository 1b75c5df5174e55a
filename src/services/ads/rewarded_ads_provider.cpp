/*
 * Carries ad commands to the Android plug-in as parcels and asks it availability questions by
 * direct calls. A show registers two reply handlers and sends their numbers along; the plug-in's
 * answer comes back through those numbers. Only the latest show's numbers are kept, so starting or
 * abandoning a show cuts off the replies of the previous one.
 */
#include "services/ads/rewarded_ads_provider.h"

#include <exception>
#include <utility>

#include "platform/engine/log.h"
#include "services/native/native_plugins.h"

namespace bw {

void RewardedAdsAndroidProvider::showVideo(GenericCallback<bool> callback, GenericCallback<bool> onVideoClick) {
    createVideoCall("showVideo", std::move(callback), std::move(onVideoClick));
}

void RewardedAdsAndroidProvider::showInterstitial(GenericCallback<bool> callback, GenericCallback<bool> onVideoClick) {
    createVideoCall("showInterstitial", std::move(callback), std::move(onVideoClick));
}

void RewardedAdsAndroidProvider::init(const JSONObject& arguments, CallbackVoid initCallback) {
    sendParcel("init", arguments);
    // Runs even if sendParcel could only log the loss, so this callback does not prove that the
    // network is up.
    if (initCallback) initCallback();
}

void RewardedAdsAndroidProvider::createVideoCall(const std::string& method, GenericCallback<bool> onAdFinished,
                                                 GenericCallback<bool> onVideoClick) {
    // The old numbers must go before new ones are registered, or a late reply to an earlier show
    // would still reach its callback.
    clearPendingCallbacks();
    SdkCallbacks& callbacks = NativePlugins::current().callbacks;
    const std::int32_t finished =
        callbacks.registerCallback([onAdFinished = std::move(onAdFinished)](const SdkParcel& reply) {
            // A reply without arguments counts as not watched.
            onAdFinished(reply.arguments && reply.arguments->getBool("success"));
        });
    const std::int32_t clicked = callbacks.registerCallback(
        [onVideoClick = std::move(onVideoClick)](const SdkParcel& /*reply*/) { onVideoClick(true); });
    pendingCallbacks_ = {finished, clicked};
    JSONObject arguments;
    arguments.set("callback", finished);
    arguments.set("videoClick", clicked);
    sendParcel(method, arguments);
}

void RewardedAdsAndroidProvider::clearPendingCallbacks() {
    // Without plug-ins there is no registry to clean, so the numbers are just forgotten.
    if (!pendingCallbacks_.empty() && NativePlugins::isInstalled()) {
        for (const std::int32_t id : pendingCallbacks_) NativePlugins::current().callbacks.unregisterCallback(id);
    }
    pendingCallbacks_.clear();
}

void RewardedAdsAndroidProvider::sendParcel(const std::string& method, const std::optional<JSONObject>& arguments) {
    if (!NativePlugins::isInstalled()) {
        engine::Log::error("[RewardedAds] No native plug-ins: " + method + " is lost");
        return;
    }
    SdkParcel parcel;
    parcel.methodName = method;
    parcel.arguments = arguments;
    NativePlugins::current().android.sendParcel(JAVA_CLASS_NAME, JAVA_METHOD_NAME, parcel);
}

// A failed call reads as "no ad", so the game carries on without one instead of seeing the
// exception.
bool RewardedAdsAndroidProvider::ask(const std::string& question) {
    try {
        return NativePlugins::current()
            .methods.getMethod(JAVA_CLASS_NAME, question, UJavaMethodSignature::Type::Bool)
            .callBool();
    } catch (const std::exception& error) {
        engine::Log::exception("[RewardedAds] " + question + " failed: " + error.what());
        return false;
    }
}

}  // namespace bw
