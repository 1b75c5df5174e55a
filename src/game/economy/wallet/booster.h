#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace bw {

// The one-shot board tools. Breakdown (shown as "Split") and Supercharger are counted; Duplicate is sold per use.
enum class Booster : std::int32_t { Breakdown = 0, Supercharger = 1, Duplicate = 2 };

// The enumeration name ("Breakdown", "Supercharger", "Duplicate"); also the booster's icon name.
std::string_view boosterName(Booster booster);

// The boosters that have quantities, packs and descriptions.
inline constexpr std::array<Booster, 2> kSupportedBoosters = {Booster::Breakdown, Booster::Supercharger};

// The id the game server knows the booster by: the currency id of its named balance and the stem of its pack
// ids. None for Duplicate, which is not counted.
std::optional<std::string_view> boosterServerId(Booster booster);

}  // namespace bw
