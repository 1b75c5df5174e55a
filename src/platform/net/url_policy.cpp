/*
 * Decides from the text of an address whether a request may be sent to it: the scheme is matched
 * without regard to case, the host is cut out, and plain HTTP is let through for loopback alone.
 * No name is looked up.
 */
#include "platform/net/url_policy.h"

#include <arpa/inet.h>

#include <cctype>
#include <string>

namespace bw::net {

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The host of "scheme://[user@]host[:port][/...]", brackets kept for IPv6.
std::string_view hostOf(std::string_view rest) {
    const auto end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // Whatever precedes the last '@' is user information, so "localhost@other:80" has the host
    // "other".
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        return close == std::string_view::npos ? std::string_view{} : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

bool isLoopbackHost(std::string_view host) {
    const std::string lower = lowerCase(host);
    if (lower == "localhost" || lower == "[::1]") return true;
    in_addr address{};
    // inet_pton takes only four-part dotted addresses, so a short form such as 127.1 does not
    // count as loopback.
    if (inet_pton(AF_INET, lower.c_str(), &address) != 1) return false;
    return (ntohl(address.s_addr) >> 24) == 127;
}

std::optional<std::string> refusedUrlReason(std::string_view url) {
    const std::string lower = lowerCase(url.substr(0, 8));
    if (lower.starts_with("https://")) {
        if (hostOf(url.substr(8)).empty()) return "the address has no host";
        return std::nullopt;
    }
    if (lower.starts_with("http://")) {
        if (isLoopbackHost(hostOf(url.substr(7)))) return std::nullopt;
        return "plain HTTP is only allowed to a loopback address";
    }
    return "only https:// and loopback http:// addresses are allowed";
}

}  // namespace bw::net
