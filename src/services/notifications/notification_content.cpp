/*
 * Builds the content of one notification variant and converts it to and from JSON.
 */
#include "services/notifications/notification_content.h"

#include <utility>

namespace bw {

NotificationContent::NotificationContent(const std::optional<std::string>& id, std::optional<std::string> contentTitle,
                                         std::optional<std::string> contentText, std::optional<std::string> contentData)
    : variantId(id.value_or("")), data(std::move(contentData)) {
    // Without an id, the given title and text are ignored and become empty strings, not unset
    // values; data is still kept.
    if (variantId.empty()) {
        title = "";
        text = "";
        return;
    }
    title = std::move(contentTitle);
    text = std::move(contentText);
}

JSONObject NotificationContent::toJSON() const {
    JSONObject json;
    json.set("variantId", variantId);
    json.set("title", title);
    json.set("text", text);
    json.set("data", data);
    return json;
}

void NotificationContent::fromJSON(const JSONObject& json) {
    // A missing id reads as empty, as in the constructor, but here the title and text stay as they
    // were read.
    variantId = json.getString("variantId").value_or("");
    title = json.getString("title");
    text = json.getString("text");
    data = json.getString("data");
}

}  // namespace bw
