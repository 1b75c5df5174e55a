#pragma once

#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

// Names of the battle pass's pictures (art/battle_pass_art), in the "battle_pass" sheet.
namespace bw::sprite_names {

// "battle_pass/<id>" for each reward picture id.
inline constexpr std::array<std::string_view, 9> kBattlePassRewards{
    "Start_Super", "Stripes", "Start_BombStripe", "Start_Moves5", "Bomb", "Chest", "MysteryBox", "NewPet", "Coins"};
inline std::string battlePassReward(std::string_view id) {
    return fmt::format("battle_pass/{}", id);
}
inline constexpr std::string_view kBattlePassTicket = "battle_pass/ticket";
inline constexpr std::string_view kBattlePassTaken = "battle_pass/taken";
inline constexpr std::string_view kBattlePassLock = "battle_pass/lock";

}  // namespace bw::sprite_names
