/*
 * Reads the host of a developer's game server from a packaged JSON resource. Of the cases that
 * give no host, only a resource that fails to parse or convert is logged.
 */
#include "config/local_server.h"

#include "core/json/json_conversion.h"
#include "core/json/json_object.h"
#include "core/utils/exception_message.h"
#include "platform/engine/log.h"
#include "platform/engine/text_resources.h"

namespace bw {

void LocalServer::fromJSON(const JSONObject& obj) {
    serverUrl = obj.getString("serverUrl").value_or("");
}

std::optional<std::string> LocalServer::getServerUrl() {
#if BW_DEV_BUILD
    const std::optional<std::string> text = engine::loadTextResource(kResourceName);
    if (!text) return std::nullopt;
    LocalServer server;
    try {
        server.fromJSON(JSONObject(std::string_view(*text)));
    } catch (const JsonConversionError&) {
        engine::Log::error("[GameConfig] The LocalServer resource cannot be read: " + currentExceptionMessage());
        return std::nullopt;
    }
    // fromJSON turns a missing host into empty text; giving none here lets
    // GameConfig::localServerHost fall back to the loopback address.
    if (server.serverUrl.empty()) return std::nullopt;
    return server.serverUrl;
#else
    return std::nullopt;
#endif
}

}  // namespace bw
