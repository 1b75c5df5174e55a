#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// A notification category, by id ("day1", "fullEnergy", ...).
struct PushId {
    std::string pushCategory;

    friend bool operator==(const PushId&, const PushId&) = default;
};

// One text variant, already translated.
struct PushDisplayVariant {
    std::string variantId;
    std::string title;
    std::string text;

    friend bool operator==(const PushDisplayVariant&, const PushDisplayVariant&) = default;
};

// When a category's notifications come: the first at `firstPushTime` (device-clock milliseconds since 1970),
// `totalPushes` in all, `repeatInterval` milliseconds apart.
struct PushDeliveryConfig {
    std::int64_t firstPushTime = 0;
    std::int32_t totalPushes = 1;
    std::int64_t repeatInterval = 0;
};

// A category to schedule, with the variants each of its notifications draws from.
struct OfflinePushInfo {
    PushId pushId;
    std::vector<PushDisplayVariant> variants;
};

// The data a shown notification carries: {"category", "variant"}.
struct PushPayload : JSONSupport {
    std::string category;
    std::string variant;

    PushPayload() = default;
    PushPayload(std::string categoryId, std::string variantId)
        : category(std::move(categoryId)), variant(std::move(variantId)) {}

    JSONObject toJSON() const override {
        JSONObject json;
        json.set("category", category);
        json.set("variant", variant);
        return json;
    }
    void fromJSON(const JSONObject& json) override {
        category = json.getString("category").value_or("");
        variant = json.getString("variant").value_or("");
    }
};

// One notification: its text, its category, when it is shown (device-clock milliseconds) and, for the one that
// opened the application, the system's id of it.
struct SinglePushInfo {
    PushDisplayVariant text;
    PushId pushId;
    std::int64_t deliveryTime = 0;
    std::optional<std::string> systemId;

    PushPayload createPayload() const { return {pushId.pushCategory, text.variantId}; }
};

}  // namespace bw
