#pragma once

#include <string>
#include <string_view>

#include "services/analytics/providers/plugin_message_sender.h"

namespace bw {

enum class SoomlaMessage { Init = 0 };

std::string_view messageName(SoomlaMessage message);

// The ad-revenue service has no plug-in class here: its holder's instance is the empty sender.
template <>
struct PluginService<SoomlaMessage> {
    static constexpr std::string_view name = "Soomla";
    static constexpr std::string_view javaClass = "";
    static constexpr bool sendsToPlugin = false;
};

using ISoomlaProvider = IPluginMessageProvider<SoomlaMessage>;
using SoomlaCommon = PluginMessageCommon<SoomlaMessage>;
using SoomlaEmptyProvider = PluginMessageEmptyProvider<SoomlaMessage>;
using SoomlaProvider = PluginMessageHolder<SoomlaMessage>;

// The start of the ad-revenue service; nothing calls it in this build.
class SoomlaAds {
public:
    struct Config {
        std::string appKey;
    };

    // "Init" {"appKey"} through the holder's sender.
    static void init(const Config& config);
};

}  // namespace bw
