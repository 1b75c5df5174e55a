#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/remote/remote_config_entry.h"

namespace bw {

// Who may take part in an A/B test; numbers other than these read as unknown.
enum class AbTestAudience : std::int32_t { Unknown = 0, NewPlayersOnly = 1, AllPlayers = 2 };

// One variant of an A/B test: the sections that override the base configuration.
class RemoteAbTestVariant : public JSONSupport {
public:
    std::string variantId;
    std::vector<RemoteConfigEntry> entries;

    void fromJSON(const JSONObject& obj) override;
};

class RemoteAbTest : public JSONSupport {
public:
    AbTestAudience audience = AbTestAudience::Unknown;
    std::string testId;
    // The share of the audience that takes part, in percent.
    std::int32_t maxAudience = 0;
    std::vector<RemoteAbTestVariant> variants;

    // The first variant with that id, or none.
    const RemoteAbTestVariant* getVariant(std::string_view variantId) const;

    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
