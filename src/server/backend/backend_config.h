#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bw {

struct BackendConfig {
    // Without a trailing "/".
    std::string apiBaseUrl;
    // The body pass phrase shared with the server.
    std::string encryptionKey;

    // From the settings "server.url" and "server.passPhrase"; none (logged) when either is missing.
    static std::optional<BackendConfig> fromSettings();
};

struct BackendRequestConfig {
    std::int32_t timeoutSeconds = 12;
    std::int32_t retries = 1;
};

}  // namespace bw
