#pragma once

#include <string>

namespace bw {

// Where the game server is and the pass phrase of the bodies exchanged with it.
struct BackendConfig {
    // Without a trailing "/"; endpoint paths are appended as they stand.
    std::string apiBaseUrl;
    std::string encryptionKey;

    friend bool operator==(const BackendConfig&, const BackendConfig&) = default;
};

}  // namespace bw
