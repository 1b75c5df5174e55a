#pragma once

#include "platform/crypto/bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bw::crypto {

// The salted pass-phrase cipher of `openssl enc -aes-256-cbc -md md5 -salt -a -A`: AES-256-CBC with PKCS#7
// padding over "Salted__", an 8-byte salt and the ciphertext, as one line of standard Base64.
inline constexpr std::size_t AES_KEY_SIZE = 32;
inline constexpr std::size_t AES_IV_SIZE = 16;
inline constexpr std::size_t kSaltSize = 8;
inline constexpr std::size_t kAesBlockSize = 16;

using Salt = std::array<std::uint8_t, kSaltSize>;

struct KeyAndIv {
    std::array<std::uint8_t, AES_KEY_SIZE> key{};
    std::array<std::uint8_t, AES_IV_SIZE> iv{};
};

// EVP_BytesToKey with MD5 and one iteration over the pass phrase's bytes and the salt.
KeyAndIv deriveKey(std::string_view passPhrase, const Salt& salt);

// Enciphers under a fresh salt from OpenSSL's generator.
std::string saltedEncipher(ByteView plaintext, std::string_view passPhrase);
// The same under the given salt, for reproducible output.
std::string saltedEncipher(ByteView plaintext, std::string_view passPhrase, const Salt& salt);

// The plaintext, or no value. Text that is not Base64 and a failed deciphering or unpadding (a wrong pass
// phrase, damaged data) are logged as exceptions; decoded bytes of 16 or fewer, or a ciphertext that is not a
// whole number of blocks, give no value without a log. Bytes 0 to 7 (the "Salted__" magic) are not checked.
std::optional<Bytes> saltedDecipher(std::string_view text, std::string_view passPhrase);

}  // namespace bw::crypto
