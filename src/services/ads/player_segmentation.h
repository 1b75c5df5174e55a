#pragma once

#include <optional>
#include <string>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// The install attribution kept with the segmentation.
class PlayerAttribution : public JSONSupport {
public:
    std::optional<std::string> campaign;
    std::optional<std::string> adGroup;
    std::optional<std::string> creative;
    std::optional<std::string> network;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

// The player's place in one segmentation; no segment until one is found.
class SegmentInfo : public JSONSupport {
public:
    std::optional<std::string> currentSegment;
    bool isReported = false;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

// The device's segmentation, in the enciphered store: attribution (none until the first one arrives) and the
// rewarded-video segment.
class PlayerSegmentation : public JSONSupport {
public:
    std::optional<PlayerAttribution> attribution;
    SegmentInfo segmentRewardedVideo;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
