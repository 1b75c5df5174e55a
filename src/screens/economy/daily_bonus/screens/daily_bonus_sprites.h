/*
 * Names the wheel's pictures as compile-time string views, so that code using them shares one
 * spelling. Wheel, spinner and ribbon each have a plain and a premium picture, while hub, jackpot
 * and video have a single one.
 */
#pragma once

#include <string_view>

// The wheel's pictures, drawn by the art program.
namespace bw::daily_bonus_sprites {

inline constexpr std::string_view kWheel = "daily_bonus/wheel";
inline constexpr std::string_view kWheelPremium = "daily_bonus/wheel_premium";
inline constexpr std::string_view kSpinner = "daily_bonus/spinner";
inline constexpr std::string_view kSpinnerPremium = "daily_bonus/spinner_premium";
inline constexpr std::string_view kRibbon = "daily_bonus/ribbon";
inline constexpr std::string_view kRibbonPremium = "daily_bonus/ribbon_premium";
inline constexpr std::string_view kHub = "daily_bonus/hub";
inline constexpr std::string_view kJackpot = "daily_bonus/jackpot";
inline constexpr std::string_view kVideo = "daily_bonus/video";

}  // namespace bw::daily_bonus_sprites
