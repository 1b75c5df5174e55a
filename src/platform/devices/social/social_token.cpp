#include "platform/devices/social/social_token.h"

#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"
#include "platform/engine/settings.h"

namespace bw::devices {

std::string socialToken(std::string_view kind, std::string_view userId, std::string_view salt) {
    std::string text(kind);
    text.append(":").append(userId).append(":").append(salt);
    return crypto::base64Encode(crypto::sha1(crypto::asBytes(text)));
}

std::string socialTokenSalt() {
    return engine::Settings::get("social.tokenSalt").value_or("");
}

}  // namespace bw::devices
