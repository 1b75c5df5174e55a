/*
 * Holds the Paris trip's board code reader, its task table and its flash-sale items. The group ids
 * come from the constants in the header, so the board, the tasks and the sale name the same
 * groups.
 */
#include "events/travel/travel_world_paris_tasks.h"

#include <string>

namespace bw {

// Reads by position: letter, one digit, optional star. "B1*" gives bags, level 1, blocked; "P0"
// gives the plane, level 0, open; "-" is too short and gives none.
std::optional<TravelWorldParis::Cell> TravelWorldParis::readCell(std::string_view code) {
    if (code.size() < 2) return std::nullopt;
    Cell cell;
    switch (code[0]) {
        case 'P':
            cell.groupId = kPlane;
            break;
        case 'T':
            cell.groupId = kTravelEssentials;
            break;
        case 'S':
            cell.groupId = kSightseeings;
            break;
        case 'B':
            cell.groupId = kBags;
            break;
        case 'X':
            cell.groupId = "xp-item";
            break;
        default:
            return std::nullopt;
    }
    // Only one digit is read, so a code can express levels 0 to 9.
    if (code[1] < '0' || code[1] > '9') return std::nullopt;
    cell.level = code[1] - '0';
    cell.blocked = code.size() > 2 && code[2] == '*';
    return cell;
}

TravelEventTasks TravelWorldParis::getTasks() {
    using B = TravelEventTaskBuilder;
    const auto d = [](std::int32_t level) { return B::item(kDesserts, level); };
    const auto f = [](std::int32_t level) { return B::item(kFashion, level); };
    const auto c = [](std::int32_t level) { return B::item(kFilming, level); };
    const MergeItemId prize = B::item(TravelEventTasks::ID_PrizePlaceholder, 0);
    TravelEventTasks tasks;
    // The chains below refer to these entries by position, counted from 0, so inserting or moving
    // one shifts the meaning of their numbers. Only the first chain contains 0, the prize entry.
    tasks.complexityLevels = {
        {{{d(1), d(2)}}, {{prize}}},
        {{{d(3), d(4)}, {d(2)}}, {{c(0)}}},
        {{{d(3), d(4)}}, {{c(0)}}, 2},
        {{{f(2)}}, {{c(0)}}},
        {{{d(5), d(6)}, {f(4), f(5)}}, {{c(1)}}},
        {{{d(6), d(7), f(5), f(6)}}, {{c(1)}}},
        {{{d(6), d(7)}, {f(5), f(6)}}, {{c(1)}}},
        {{{f(4), f(5)}, {d(2)}, {d(2)}, {d(2)}}, {{c(0)}}},
        {{{d(2), d(3)}, {f(2), f(3)}}, {{c(0)}}},
        {{{f(3), f(4)}, {f(2)}}, {{c(0)}}},
    };
    tasks.chains = {
        {{0, 1, 2, 2, 9, 9, 4, 4, 8, 8, 8, 7, 7, 5, 5}},
        {{3, 7, 7, 7, 9, 9, 6, 6, 6, 6, 8, 8, 8}},
        {{8, 2, 2, 4, 4, 7, 9, 1, 5, 5, 6}},
    };
    return tasks;
}

std::vector<MergeItemQuantity> TravelWorldParis::itemsForFlashSale() {
    // Each entry is a "group:level" id and a quantity. The std::string is needed because two C
    // strings can't be joined with +.
    return {{std::string(kPlane) + ":0", 4}, {std::string(kBags) + ":0", 5}, {std::string(kSightseeings) + ":2", 5}};
}

}  // namespace bw
