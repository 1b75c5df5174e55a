#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"
#include "platform/crypto/salted_cipher.h"

namespace bw {

// The pass-phrase cipher of the enciphered store and the game-server bodies, in the salted text form of
// `openssl enc -aes-256-cbc -md md5 -salt -a -A`, and the SHA-1 name hash. Failures are logged and give no
// value.
class Crypto {
public:
    static constexpr std::size_t AES_KEY_SIZE = crypto::AES_KEY_SIZE;
    static constexpr std::size_t AES_IV_SIZE = crypto::AES_IV_SIZE;

    struct EncodeParams {
        std::array<std::uint8_t, AES_IV_SIZE> IV{};
        std::array<std::uint8_t, AES_KEY_SIZE> Key{};
    };

    // Base64 of the SHA-1 digest of the text's bytes: 28 characters, the last one "=".
    static std::string hash64(std::string_view data);

    // Base64 of "Salted__", a fresh 8-byte salt from OpenSSL's generator and the AES-256-CBC ciphertext.
    static std::string encode(crypto::ByteView plaintext, std::string_view key);
    static std::string encode(std::string_view text, std::string_view key);

    // Decoded bytes of 16 or fewer, or a ciphertext that is not a whole number of blocks, give no value
    // without a log; text that is not Base64 and a failed deciphering are logged.
    static std::optional<crypto::Bytes> decodeToBytes(std::string_view ciphertext, std::string_view key);
    // As decodeToBytes; deciphered bytes that are not UTF-8 text are logged and give no value.
    static std::optional<std::string> decode(std::string_view ciphertext, std::string_view key);

    // Key and IV from the pass phrase and the salt (EVP_BytesToKey with MD5, one iteration).
    static EncodeParams deriveKey(std::string_view key, const crypto::Salt& salt);
};

}  // namespace bw
