/*
 * Returns the secret kept in the file, making one when the file is absent or its content does not
 * decode to the right length. The secret is handled as base64 text throughout, and callers get
 * that text, not the raw bytes. Unusable content is moved away before a new file is created,
 * because creation refuses an existing name.
 */
#include "gameserver/server_secret.h"

#include "platform/crypto/base64.h"
#include "platform/crypto/secure_random.h"
#include "platform/engine/log.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace bw::gameserver {

namespace {

constexpr std::size_t kSecretBytes = 32;

// Judges the decoded length, not the text's: 32 bytes make 44 base64 characters.
bool holdsSecret(const std::string& text) {
    const auto bytes = crypto::base64Decode(text);
    return bytes && bytes->size() == kSecretBytes;
}

std::string readSecret(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes a new secret into a file that only its owner can read; fails when the file exists meanwhile.
std::string createSecret(const std::filesystem::path& file) {
    const std::string secret = crypto::base64Encode(crypto::randomBytes(kSecretBytes));
    // O_EXCL lets only one of two processes starting together create the file, and the mode
    // applies from creation, so there is no moment with wider access.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot create " + file.string());
    const bool written = ::write(descriptor, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size());
    // Flushed before the secret is returned, so that nothing is built on a secret a crash could
    // still lose.
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!written || !synced) throw std::runtime_error("cannot write " + file.string());
    engine::Log::log(fmt::format("[GameServer] made a new server secret ({})", file.filename().string()));
    return secret;
}

}  // namespace

std::string serverSecret(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) {
        std::string secret = readSecret(file);
        if (holdsSecret(secret)) return secret;
        std::filesystem::path aside = file;
        aside += ".broken";
        engine::Log::error(fmt::format("[GameServer] {} holds no server secret; set aside as {}, a new one is made",
                                       file.string(), aside.string()));
        // On POSIX this replaces an earlier file of the same aside name, so only the latest one is
        // kept.
        std::filesystem::rename(file, aside);
    }
    return createSecret(file);
}

}  // namespace bw::gameserver
