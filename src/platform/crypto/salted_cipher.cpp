/*
 * Enciphers bytes under a pass phrase into Base64 text and reads such text back. Both directions
 * derive the key and IV from the pass phrase and the salt, then share runCipher and one cipher
 * context per thread. The salt travels in the header before the ciphertext, so deciphering needs
 * only the text and the pass phrase. Enciphering throws on failure, while deciphering reports bad
 * input as no value.
 */
#include "platform/crypto/salted_cipher.h"

#include "platform/crypto/base64.h"
#include "platform/crypto/openssl_algorithms.h"
#include "platform/crypto/openssl_failure.h"
#include "platform/crypto/secure_random.h"
#include "platform/engine/log.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

namespace bw::crypto {
namespace {

constexpr std::string_view kMagic = "Salted__";
// 8 bytes of magic and 8 of salt put the ciphertext at offset 16.
constexpr std::size_t kHeaderSize = kMagic.size() + kSaltSize;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// The values are the direction argument of EVP_CipherInit_ex2, so they must stay 0 and 1.
enum class Direction { Decipher = 0, Encipher = 1 };

// The thread's cipher context, set up for AES-256-CBC in its first use; later uses set only the key, the IV
// and the direction on it, which skips the set-up of a fresh context. Nullptr when OpenSSL cannot set it up.
EVP_CIPHER_CTX* threadCipherContext() {
    thread_local CipherContext context;  // Per-thread work buffer.
    if (!context) {
        // Kept local until the set-up succeeds, so a failed attempt is freed and the next call
        // tries again.
        CipherContext made(EVP_CIPHER_CTX_new());
        if (made && EVP_CipherInit_ex2(made.get(), aes256Cbc(), nullptr, nullptr, 1, nullptr) == 1) {
            context = std::move(made);
        }
    }
    return context.get();
}

// Runs AES-256-CBC with PKCS#7 padding over input, appending to out. False when the final block does not
// unpad (deciphering) or OpenSSL fails; its error queue then holds the reason.
bool runCipher(Direction direction, const KeyAndIv& keyAndIv, ByteView input, Bytes& out) {
    // Keeps the input size, and the output size with its extra block, within OpenSSL's int
    // lengths.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockSize) return false;
    EVP_CIPHER_CTX* const context = threadCipherContext();
    // The null cipher keeps the one already set; setting key and IV again also clears whatever an
    // earlier or failed run left.
    if (!context || EVP_CipherInit_ex2(context, nullptr, keyAndIv.key.data(), keyAndIv.iv.data(),
                                       static_cast<int>(direction), nullptr) != 1) {
        return false;
    }
    const std::size_t start = out.size();
    // Padding adds 1 to 16 bytes: 5 bytes encipher to 16, and 16 to 32. The resize below cuts the
    // spare room.
    out.resize(start + input.size() + kAesBlockSize);
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context, out.data() + start, &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context, out.data() + start + written, &finalWritten) != 1) {
        // Gives the caller back its bytes as they were, without partly deciphered output.
        out.resize(start);
        return false;
    }
    out.resize(start + static_cast<std::size_t>(written + finalWritten));
    return true;
}

}  // namespace

KeyAndIv deriveKey(std::string_view passPhrase, const Salt& salt) {
    KeyAndIv keyAndIv;
    const auto pass = asBytes(passPhrase);
    const EVP_CIPHER* const cipher = aes256Cbc();
    const EVP_MD* const digest = md5Algorithm();
    // EVP_BytesToKey returns the key length, 32 here, and 0 on failure. It chains MD5 three times,
    // as 16 bytes a round must cover 32 of key and 16 of IV.
    if (!cipher || !digest || pass.size() > static_cast<std::size_t>(INT_MAX) ||
        EVP_BytesToKey(cipher, digest, salt.data(), pass.data(), static_cast<int>(pass.size()), 1, keyAndIv.key.data(),
                       keyAndIv.iv.data()) != static_cast<int>(AES_KEY_SIZE)) {
        throwOpenSslFailure("Key derivation");
    }
    return keyAndIv;
}

std::string saltedEncipher(ByteView plaintext, std::string_view passPhrase) {
    Salt salt;
    fillRandom(salt);
    return saltedEncipher(plaintext, passPhrase, salt);
}

std::string saltedEncipher(ByteView plaintext, std::string_view passPhrase, const Salt& salt) {
    Bytes bytes(asBytes(kMagic).begin(), asBytes(kMagic).end());
    bytes.insert(bytes.end(), salt.begin(), salt.end());
    // The header is already in bytes, and runCipher appends the ciphertext after it.
    if (!runCipher(Direction::Encipher, deriveKey(passPhrase, salt), plaintext, bytes)) {
        throwOpenSslFailure("AES-256-CBC enciphering");
    }
    return base64Encode(bytes);
}

std::optional<Bytes> saltedDecipher(std::string_view text, std::string_view passPhrase) {
    const auto bytes = base64Decode(text);
    if (!bytes) {
        engine::Log::exception("[Crypto] Deciphering failed: the text is not Base64");
        return std::nullopt;
    }
    // Padding gives even an empty plaintext one block, so the shortest accepted input is 32 bytes;
    // 40 bytes leave 24 after the header and are refused.
    if (bytes->size() <= kHeaderSize || (bytes->size() - kHeaderSize) % kAesBlockSize != 0) return std::nullopt;

    Salt salt;
    std::copy(bytes->begin() + kMagic.size(), bytes->begin() + kHeaderSize, salt.begin());
    Bytes plaintext;
    const ByteView ciphertext = ByteView(*bytes).subspan(kHeaderSize);
    // Only a failed runCipher leads to the log below; a failed key derivation throws out of this
    // function.
    if (!runCipher(Direction::Decipher, deriveKey(passPhrase, salt), ciphertext, plaintext)) {
        engine::Log::exception("[Crypto] Deciphering failed: wrong pass phrase or damaged data (" +
                               openSslFailure("AES-256-CBC deciphering") + ")");
        return std::nullopt;
    }
    return plaintext;
}

}  // namespace bw::crypto
