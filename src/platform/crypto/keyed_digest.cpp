/*
 * Provides SHA-256, HMAC and PBKDF2 as one-shot OpenSSL calls with 32-byte results, and a
 * comparison for such values. The three that compute throw on failure, so a caller never receives
 * a partly filled result.
 */
#include "platform/crypto/keyed_digest.h"

#include "platform/crypto/openssl_failure.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace bw::crypto {

Sha256Digest sha256(ByteView data) {
    Sha256Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size())
        throwOpenSslFailure("SHA-256");
    return digest;
}

Sha256Digest hmacSha256(ByteView key, ByteView data) {
    Sha256Digest digest{};
    unsigned int length = 0;
    // HMAC returns a pointer, null on failure, so it is not compared with 1 like the other calls.
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), digest.data(),
              &length) ||
        length != digest.size())
        throwOpenSslFailure("HMAC-SHA-256");
    return digest;
}

Sha256Digest pbkdf2Sha256(ByteView password, ByteView salt, int iterations) {
    Sha256Digest key{};
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                          salt.data(), static_cast<int>(salt.size()), iterations, EVP_sha256(),
                          static_cast<int>(key.size()), key.data()) != 1)
        throwOpenSslFailure("PBKDF2");
    return key;
}

bool equalInConstantTime(ByteView a, ByteView b) {
    // Sizes are compared first because CRYPTO_memcmp reads the same count from both sides; unequal
    // lengths therefore return at once.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace bw::crypto
