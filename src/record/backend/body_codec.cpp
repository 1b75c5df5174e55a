/*
 * Zips and then enciphers a body, and undoes both in reverse order. Zipping has to come first,
 * because enciphered bytes hardly compress. Both directions build the pass from the same request
 * id and pass phrase.
 */
#include "record/backend/body_codec.h"

#include "platform/crypto/gzip.h"
#include "platform/crypto/salted_cipher.h"

namespace bw::backend_body {

std::string getEncodeKey(std::string_view requestId, std::string_view passPhrase) {
    // No separator: "r1" and "abc" give "r1abc".
    std::string key(requestId);
    key.append(passPhrase);
    return key;
}

std::optional<std::string> encodeRequest(std::string_view jsonText, std::string_view requestId,
                                         std::string_view passPhrase) {
    const auto zipped = crypto::gzipCompress(crypto::asBytes(jsonText));
    if (!zipped) return std::nullopt;
    return crypto::saltedEncipher(*zipped, getEncodeKey(requestId, passPhrase));
}

std::optional<std::string> decodeRequest(std::string_view base64Text, std::string_view requestId,
                                         std::string_view passPhrase, std::size_t maxTextSize) {
    const auto deciphered = crypto::saltedDecipher(base64Text, getEncodeKey(requestId, passPhrase));
    if (!deciphered) return std::nullopt;
    // CBC padding can accept a wrong pass by chance; the gzip format and checksum then act as a
    // second check.
    const auto text = crypto::gzipDecompress(*deciphered, maxTextSize);
    if (!text) return std::nullopt;
    return crypto::toText(*text);
}

}  // namespace bw::backend_body
