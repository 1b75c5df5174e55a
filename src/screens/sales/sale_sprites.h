/*
 * Gives the offer pictures compile-time names, so that drawing code refers to a constant instead
 * of repeating a sprite path.
 */
#pragma once

#include <string_view>

// The timed offers' pictures in the "sale_pictures" sheet.
namespace bw::sale_sprites {

// addItemSlot puts this picture beside the time in the energy state of a prize slot.
inline constexpr std::string_view kUnlimitedEnergy = "sale/unlimited_energy";
inline constexpr std::string_view kEnergyIcon = "sale/energy";
inline constexpr std::string_view kSuperEnergyIcon = "sale/super_energy";
inline constexpr std::string_view kPetLoverOrchidIcon = "sale/orchid";
inline constexpr std::string_view kPetLoverDogIcon = "sale/dog";
inline constexpr std::string_view kInteriorDecoratorIcon = "sale/interior_decorator";
inline constexpr std::string_view kContextualIcon = "sale/contextual";
inline constexpr std::string_view kTravelParisIcon = "sale/travel_paris";

}  // namespace bw::sale_sprites
