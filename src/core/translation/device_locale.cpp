/*
 * Finds the player's language in the process environment. current() picks the variable and hands
 * its text to parse(), which drops encoding and modifier and splits the rest at the first "_" or
 * "-".
 */
#include "core/translation/device_locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace bw {
namespace {

bool isLetters(std::string_view text) {
    // all_of is true for empty text, so emptiness is tested first; unsigned char keeps isalpha
    // defined for bytes above 127.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

}  // namespace

std::optional<DeviceLocale> DeviceLocale::current() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to empty text counts as unset. The first non-empty one decides alone:
        // LC_ALL=C gives no language even when LANG is pt_BR.
        if (value && *value) return parse(value);
    }
    return std::nullopt;
}

std::optional<DeviceLocale> DeviceLocale::parse(std::string_view name) {
    // language[_region][.encoding][@modifier]
    name = name.substr(0, name.find_first_of(".@"));
    const auto separator = name.find_first_of("_-");
    const std::string_view language = name.substr(0, separator);
    const std::string_view region =
        separator == std::string_view::npos ? std::string_view{} : name.substr(separator + 1);
    if (!isLetters(language) || language == "C" || language == "POSIX") return std::nullopt;
    // A region with digits is dropped: "es_419" gives "es" and no region.
    return DeviceLocale{lowerCase(language), isLetters(region) ? upperCase(region) : std::string()};
}

}  // namespace bw
