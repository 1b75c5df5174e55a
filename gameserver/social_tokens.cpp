#include "gameserver/social_tokens.h"

#include "platform/crypto/base64.h"
#include "platform/crypto/keyed_digest.h"

namespace bw::gameserver {

std::string socialTokenOf(std::string_view secret, std::string_view kind, std::string_view userId) {
    std::string text(kind);
    text.append(":").append(userId);
    return crypto::base64Encode(crypto::hmacSha256(crypto::asBytes(secret), crypto::asBytes(text)));
}

bool socialTokenVouchesFor(std::string_view secret, std::string_view kind, std::string_view userId,
                           std::string_view token) {
    if (secret.empty()) return false;
    return crypto::equalInConstantTime(crypto::asBytes(socialTokenOf(secret, kind, userId)), crypto::asBytes(token));
}

}  // namespace bw::gameserver
