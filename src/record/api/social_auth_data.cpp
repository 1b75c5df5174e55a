#include "record/api/social_auth_data.h"

#include "core/json/json_object.h"

namespace bw {

void SocialAuthData::fromJSON(const JSONObject& obj) {
    providerId = obj.getString("id");
    userId = obj.getString("user");
    token = obj.getString("token");
}

JSONObject SocialAuthData::toJSON() const {
    JSONObject obj;
    if (providerId) obj.set("id", *providerId);
    if (userId) obj.set("user", *userId);
    if (token) obj.set("token", *token);
    JSONObject data;
    if (userCountry) data.set("country", *userCountry);
    if (userLanguage) data.set("lang", *userLanguage);
    obj.set("data", data);
    return obj;
}

}  // namespace bw
