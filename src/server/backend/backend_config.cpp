/*
 * Reads the server address and pass phrase from the settings, treating an empty value like a
 * missing one.
 */
#include "server/backend/backend_config.h"

#include "platform/engine/log.h"
#include "platform/engine/settings.h"

namespace bw {

std::optional<BackendConfig> BackendConfig::fromSettings() {
    auto url = engine::Settings::get("server.url");
    auto passPhrase = engine::Settings::get("server.passPhrase");
    if (!url || url->empty() || !passPhrase || passPhrase->empty()) {
        engine::Log::error("[BackendClient] the settings server.url and server.passPhrase are required");
        return std::nullopt;
    }
    while (!url->empty() && url->back() == '/') url->pop_back();
    // Every trailing slash is gone by now: "host/api//" has become "host/api".
    return BackendConfig{*url, *passPhrase};
}

}  // namespace bw
