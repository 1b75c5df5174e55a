#pragma once

#include <optional>
#include <string>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// One translated variant ready to show: {"variantId", "title", "text", "data"}. A content made without a variant
// id has empty texts.
struct NotificationContent : JSONSupport {
    std::string variantId;
    std::optional<std::string> title;
    std::optional<std::string> text;
    // The variant id it was made with.
    std::optional<std::string> data;

    NotificationContent() = default;
    NotificationContent(const std::optional<std::string>& id, std::optional<std::string> contentTitle,
                        std::optional<std::string> contentText, std::optional<std::string> contentData);

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& json) override;
};

}  // namespace bw
