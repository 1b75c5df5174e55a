#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bw {

// The device locale as the environment names it (LC_ALL, then LC_MESSAGES, then LANG, the first one set, as
// POSIX orders them): "pt_BR.UTF-8" gives language "pt" and region "BR". The C and POSIX locales name no
// language.
struct DeviceLocale {
    std::string language;
    std::string region;

    static std::optional<DeviceLocale> current();
    static std::optional<DeviceLocale> parse(std::string_view name);
};

}  // namespace bw
