#pragma once

namespace bw {

// Numbers outside the listed values are kept as read.

// The reaction category of a clickable map object, handed to the characters.
enum class ClickActionCategory : int {
    None = 0,
    Bush = 1,
    Bench_Right = 8,
    Bench_Left = 9,
    Flowers = 10,
    Fountain = 13,
    CatOrchidFoodBowl = 1000,
    ChairForGrandpaTeaing = 1001,
    ChairForGrannyTeaing = 1002,
    CatOrchidBed = 1003,
};

enum class MapBuildingType : int {
    None = 0,
    GrowUpEventBuilding = 7,
    FarmName = 8,
    EntranceGate = 9,
    MultipleRewardedVideo = 10,
    DecorDailyBonusOffer = 11,
    DailyBonusEventBuilding = 12,
};

enum class MapAnimationType : int { None = 0, AppearAnimation = 1 };

// The side of the map that a camera border line closes.
enum class CameraBorder : int { Top = 0, Bottom = 1, Left = 2, Right = 3 };

}  // namespace bw
