#pragma once

#include "core/json/json_support.h"

#include <optional>
#include <string>
#include <string_view>

namespace bw {

// The credentials of one provider, as the log-in sends them.
class SocialAuthData : public IJsonSupport {
public:
    static constexpr std::string_view ID_FACEBOOK = "facebook";
    static constexpr std::string_view ID_DEVICE = "device";
    static constexpr std::string_view ID_APPLE_LOGIN = "apple";

    std::optional<std::string> providerId;
    std::optional<std::string> userId;
    std::optional<std::string> token;
    std::optional<std::string> userCountry;
    std::optional<std::string> userLanguage;

    // Takes "id", "user" and "token"; country and language stay unset.
    void fromJSON(const JSONObject& obj) override;
    // "id", "user" and "token" when set; "data" always, holding "country" and "lang" when set.
    JSONObject toJSON() const override;
};

}  // namespace bw
