#include "platform/crypto/openssl_algorithms.h"

#include <openssl/evp.h>

namespace bw::crypto {

// Each is fetched in its first call (a thread-safe static) and never freed.

const EVP_CIPHER* aes256Cbc() {
    static const EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher;
}

const EVP_MD* md5Algorithm() {
    static const EVP_MD* const digest = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return digest;
}

const EVP_MD* sha1Algorithm() {
    static const EVP_MD* const digest = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    return digest;
}

}  // namespace bw::crypto
