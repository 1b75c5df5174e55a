#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "events/travel/travel_event_tasks.h"
#include "game/board/model/merge_item_quantity.h"

namespace bw {

// The Paris trip's fixed values, shared by the client and the game server's grant checks.
struct TravelWorldParis {
    static constexpr const char* ID = "travel-world-paris";
    static constexpr std::int64_t kEventDuration = 259'200'000;
    static constexpr std::int32_t kExtensionPrice = 99;
    static constexpr std::int64_t kExtendedEventDuration = 900'000;
    static constexpr const char* kPlane = "event-france-plane-creator";
    static constexpr const char* kTravelEssentials = "event-france-travel-essentials-item";
    static constexpr const char* kSightseeings = "event-france-sightseeings-creator";
    static constexpr const char* kBags = "event-france-bags-creator";
    static constexpr const char* kDesserts = "event-france-french-desserts-item";
    static constexpr const char* kFashion = "event-france-fashion-item";
    static constexpr const char* kFilming = "event-france-filming-creator";
    static constexpr std::int32_t kBoardWidth = 7;
    static constexpr std::int32_t kBoardHeight = 9;

    // The board, row by row from y = 0: a group letter (P plane, T travel essentials, S sightseeing, B bags,
    // X experience) and the level, "*" for a web-covered cell, "-" for an empty one.
    static constexpr std::array<std::array<std::string_view, kBoardWidth>, kBoardHeight> kBoard{{
        {"S0*", "T1*", "-", "T0*", "T1*", "B0*", "B0*"},
        {"-", "B0*", "B0*", "T1*", "T0*", "B1*", "X0*"},
        {"T0*", "B1*", "T1*", "S0*", "T0*", "B0*", "S0*"},
        {"-", "S0*", "P0*", "T0*", "T0*", "T0*", "S0*"},
        {"S0*", "B0*", "T1*", "P0", "P1", "B1*", "B0*"},
        {"S0*", "S0*", "T1*", "S0*", "T0*", "T0*", "S0*"},
        {"P0*", "T0*", "B0*", "T0*", "S0*", "S0*", "T1*"},
        {"X1*", "X1*", "B0*", "-", "T1*", "S0*", "S0*"},
        {"X0*", "B0*", "T1*", "P0*", "T0*", "-", "S0*"},
    }};

    // One board cell's code read: the group, level and web; none for an empty cell or an unknown letter.
    struct Cell {
        std::string_view groupId;
        std::int32_t level = 0;
        bool blocked = false;
    };
    static std::optional<Cell> readCell(std::string_view code);

    // The task table: three endless chains over ten complexity levels.
    static TravelEventTasks getTasks();
    // What the store's flash sale offers during the trip.
    static std::vector<MergeItemQuantity> itemsForFlashSale();
};

}  // namespace bw
