#pragma once

#include <cstdint>
#include <string>

namespace bw {

// The two kinds of ads the game shows.
enum class AdType : std::int32_t { RewardedVideo = 1, Interstitial = 2 };

// The kind's short name in breadcrumbs ("RewVid", "Inters"); empty for any other value.
std::string getShortNameByAdType(AdType type);

}  // namespace bw
