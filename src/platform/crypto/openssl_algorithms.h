#pragma once

#include <openssl/types.h>

namespace bw::crypto {

// Algorithms fetched once from OpenSSL's default provider and kept for the process: the implicit fetch of
// EVP_aes_256_cbc() and EVP_md5() on every use costs more than the work on a short text. Nullptr when the
// library lacks one; the OpenSSL calls given it then fail.
const EVP_CIPHER* aes256Cbc();
const EVP_MD* md5Algorithm();
const EVP_MD* sha1Algorithm();

}  // namespace bw::crypto
