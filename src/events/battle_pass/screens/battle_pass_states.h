#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

// The claim state of one reward; -1 shows as not available.
enum class BattlePassState : std::int32_t { Available = -1, ReadyToTake = 0, Taken = 1 };
enum class BattlePassActive : std::int32_t { Active = 1, Inactive = 2 };
enum class BattlePassRewardType : std::int32_t { Gift = 1, Pet = 2 };

std::string_view stateName(BattlePassState state);
std::string_view stateName(BattlePassActive state);
std::string_view stateName(BattlePassRewardType type);

}  // namespace bw
