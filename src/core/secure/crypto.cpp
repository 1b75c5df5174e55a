#include "core/secure/crypto.h"

#include "core/translation/utf8_text.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"
#include "platform/engine/log.h"

namespace bw {

std::string Crypto::hash64(std::string_view data) {
    const crypto::Sha1Digest digest = crypto::sha1(crypto::asBytes(data));
    return crypto::base64Encode(digest);
}

std::string Crypto::encode(crypto::ByteView plaintext, std::string_view key) {
    return crypto::saltedEncipher(plaintext, key);
}

std::string Crypto::encode(std::string_view text, std::string_view key) {
    return encode(crypto::asBytes(text), key);
}

std::optional<crypto::Bytes> Crypto::decodeToBytes(std::string_view ciphertext, std::string_view key) {
    return crypto::saltedDecipher(ciphertext, key);
}

std::optional<std::string> Crypto::decode(std::string_view ciphertext, std::string_view key) {
    const auto bytes = decodeToBytes(ciphertext, key);
    if (!bytes) return std::nullopt;
    std::string text = crypto::toText(*bytes);
    if (!utf8::isValid(text)) {
        engine::Log::exception("[Crypto] Deciphering failed: the deciphered bytes are not UTF-8 text");
        return std::nullopt;
    }
    return text;
}

Crypto::EncodeParams Crypto::deriveKey(std::string_view key, const crypto::Salt& salt) {
    const crypto::KeyAndIv derived = crypto::deriveKey(key, salt);
    return EncodeParams{.IV = derived.iv, .Key = derived.key};
}

}  // namespace bw
