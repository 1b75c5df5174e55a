/*
 * Saves the segmentation state as nested JSON objects and restores it. PlayerSegmentation
 * delegates to PlayerAttribution and SegmentInfo, so each type owns its keys; a renamed key has to
 * change in both its toJSON and its fromJSON, or stored values are no longer found.
 */
#include "services/ads/player_segmentation.h"

namespace bw {

JSONObject PlayerAttribution::toJSON() const {
    JSONObject json;
    json.set("campaign", campaign);
    json.set("adGroup", adGroup);
    json.set("creative", creative);
    json.set("network", network);
    return json;
}

void PlayerAttribution::fromJSON(const JSONObject& obj) {
    campaign = obj.getString("campaign");
    adGroup = obj.getString("adGroup");
    creative = obj.getString("creative");
    network = obj.getString("network");
}

JSONObject SegmentInfo::toJSON() const {
    JSONObject json;
    json.set("currentSegment", currentSegment);
    json.set("isReported", isReported);
    return json;
}

void SegmentInfo::fromJSON(const JSONObject& obj) {
    currentSegment = obj.getString("currentSegment");
    isReported = obj.getBool("isReported");
}

JSONObject PlayerSegmentation::toJSON() const {
    JSONObject json;
    if (attribution) json.set("playerAttribution", attribution->toJSON());
    json.set("segmentRewardedVideo", segmentRewardedVideo.toJSON());
    return json;
}

void PlayerSegmentation::fromJSON(const JSONObject& obj) {
    // Both members are reset first, so nothing from earlier contents survives a missing key. After
    // a load the attribution holds a value even when none was stored.
    attribution = PlayerAttribution();
    if (const std::optional<JSONObject> stored = obj.getObject("playerAttribution")) attribution->fromJSON(*stored);
    segmentRewardedVideo = SegmentInfo();
    if (const std::optional<JSONObject> stored = obj.getObject("segmentRewardedVideo"))
        segmentRewardedVideo.fromJSON(*stored);
}

}  // namespace bw
