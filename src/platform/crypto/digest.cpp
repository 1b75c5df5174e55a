/*
 * Computes MD5 and SHA-1 digests through one shared template and spells bytes as hexadecimal. A
 * digest is returned only when OpenSSL reports success and fills it; otherwise the call throws.
 */
#include "platform/crypto/digest.h"

#include "platform/crypto/openssl_algorithms.h"
#include "platform/crypto/openssl_failure.h"

#include <openssl/evp.h>

namespace bw::crypto {
namespace {

template <typename Digest>
Digest digestOf(ByteView data, const EVP_MD* algorithm, std::string_view name) {
    Digest digest{};
    unsigned int length = 0;
    // The written length must equal the array's size, so a shorter digest never comes back with
    // zeros at its end.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, algorithm, nullptr) != 1 ||
        length != digest.size()) {
        throwOpenSslFailure(name);
    }
    return digest;
}

}  // namespace

Md5Digest md5(ByteView data) {
    return digestOf<Md5Digest>(data, md5Algorithm(), "MD5");
}

Sha1Digest sha1(ByteView data) {
    return digestOf<Sha1Digest>(data, sha1Algorithm(), "SHA-1");
}

std::string hexText(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t byte : bytes) {
        // The high half goes first: 0xA5 gives "a5".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

}  // namespace bw::crypto
