/*
 * Starts the ad-revenue service by sending one Init message with the app key through the shared
 * provider, which builds the parcel and drops it.
 */
#include "services/analytics/providers/soomla_ads.h"

namespace bw {

std::string_view messageName(SoomlaMessage message) {
    return message == SoomlaMessage::Init ? "Init" : "";
}

void SoomlaAds::init(const Config& config) {
    const std::shared_ptr<ISoomlaProvider> provider = SoomlaProvider::Instance();
    if (!provider) return;
    JSONObject arguments;
    arguments.set("appKey", config.appKey);
    provider->sendMessage(SoomlaMessage::Init, arguments, nullptr);
}

}  // namespace bw
