#include "record/api/device_token.h"

#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"

namespace bw {

std::string deviceToken(std::string_view deviceId, std::string_view deviceSalt) {
    std::string text(deviceId);
    text.append(deviceSalt);
    const auto digest = crypto::sha1(crypto::asBytes(text));
    return crypto::base64Encode(digest);
}

}  // namespace bw
