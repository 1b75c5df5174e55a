/*
 * Picks the game server's base address from the build kind, the developer switch and the
 * configured addresses. chooseBackendBaseUrl either checks a bare host and builds the address
 * around it, or trims a configured address and checks it as a whole. A failed check is logged and
 * gives none, so callers need no check of their own for an empty address.
 */
#include "config/backend_address.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/engine/log.h"

namespace bw {

namespace {

constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";
constexpr std::string_view kLocalServerPort = ":30003";

bool isDottedLoopback(std::string_view host) {
    int parts = 0;
    while (true) {
        const std::size_t dot = host.find('.');
        const std::string_view part = host.substr(0, dot);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Comparing `end` with the part's end refuses trailing characters, as in "1a", which
        // from_chars alone would accept as 1.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value > 255) return false;
        if (parts == 0 && value != 127) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        host.remove_prefix(dot + 1);
    }
    return parts == 4;
}

// A colon or slash is refused because the caller adds the scheme and port itself. The cast
// matters: isalnum is undefined for negative char values.
bool isPlainHostName(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
}

// The host of "scheme://host[:port][/path]".
std::string_view hostOf(std::string_view afterScheme) {
    if (afterScheme.starts_with('[')) {
        const std::size_t close = afterScheme.find(']');
        return close == std::string_view::npos ? std::string_view() : afterScheme.substr(0, close + 1);
    }
    return afterScheme.substr(0, afterScheme.find_first_of(":/?#"));
}

}  // namespace

bool isLoopbackHost(std::string_view host) {
    return host == "localhost" || host == "[::1]" || isDottedLoopback(host);
}

bool isAllowedBackendUrl(std::string_view url) {
    if (url.starts_with(kHttps)) return !hostOf(url.substr(kHttps.size())).empty();
    if (url.starts_with(kHttp)) return isLoopbackHost(hostOf(url.substr(kHttp.size())));
    return false;
}

std::optional<std::string> chooseBackendBaseUrl(const BackendAddressSources& sources) {
    if (sources.developmentBuild && sources.useLocalBackend) {
        const std::string& host = sources.localServerHost;
        // The loopback test is needed beside the name test, which would refuse the brackets and
        // colons of "[::1]".
        if (!isLoopbackHost(host) && !isPlainHostName(host)) {
            engine::Log::error(
                "[GameConfig] The local game server's host is not a plain host name; no game server "
                "is configured");
            return std::nullopt;
        }
        return std::string(isLoopbackHost(host) ? kHttp : kHttps) + host + std::string(kLocalServerPort);
    }
    std::string url = sources.developmentBuild ? sources.testServerUrl : sources.productionServerUrl;
    while (url.ends_with('/')) url.pop_back();
    if (!isAllowedBackendUrl(url)) {
        engine::Log::error(
            "[GameConfig] The game-server address must be HTTPS, or plain HTTP to a loopback address; "
            "no game server is configured");
        return std::nullopt;
    }
    return url;
}

}  // namespace bw
