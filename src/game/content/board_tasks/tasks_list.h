/*
 * Gives every task chain a fixed integer id and hands the package id "main" to the base builder,
 * which gets the derived class as its template argument. The chain ids run from 0 to 33 with no
 * gaps or repeats, so a new chain needs a value not yet taken. Constants are declared by their
 * trailing number, while values are grouped by leading word.
 */
#pragma once

#include <cstdint>

#include "game/content/board_tasks/level_tasks_builder.h"

namespace bw {

// The board task package the game ships: the chains the town's characters order on the main board.
class TasksList final : public LevelTasksBuilder<TasksList> {
public:
    // Being static, it can be passed to the base constructor before any part of TasksList itself
    // exists.
    static constexpr const char* TASKS_ID = "main";

    static constexpr std::int32_t INITIAL_CHAIN = 0;
    // The MAIN ids fill 1 to 6, and the next group starts at 7.
    static constexpr std::int32_t MAIN_TOOLS_CHAIN_1 = 1;
    static constexpr std::int32_t MOTHER_PASTRY_CHAIN_1 = 7;
    static constexpr std::int32_t CAFE_MIX_CHAIN_1 = 15;
    static constexpr std::int32_t SALON_CLOTHES_CHAIN_2 = 21;
    static constexpr std::int32_t CAFE_MIX_CHAIN_2 = 16;
    static constexpr std::int32_t MOTHER_PASTRY_CHAIN_2 = 8;
    // The value can't be worked out from the trailing number: this one ends in 3 yet holds 14,
    // below CAFE_MIX_CHAIN_1 at 15.
    static constexpr std::int32_t CAFE_VEGS_CHAIN_3 = 14;
    static constexpr std::int32_t SALON_TOOLS_CHAIN_3 = 22;
    static constexpr std::int32_t MAIN_MIX_CHAIN_3 = 2;
    static constexpr std::int32_t MOTHER_MIX_CHAIN_3 = 9;
    static constexpr std::int32_t FAIR_TOYS_CHAIN_4 = 27;
    static constexpr std::int32_t MAIN_PASTRY_CHAIN_4 = 3;
    static constexpr std::int32_t MOTHER_CLOTHES_CHAIN_4 = 10;
    static constexpr std::int32_t CAFE_MIX_CHAIN_4 = 17;
    static constexpr std::int32_t SALON_MIX_CHAIN_4 = 23;
    static constexpr std::int32_t FAIR_TOOLS_CHAIN_5 = 28;
    static constexpr std::int32_t MAIN_CLOTHES_CHAIN_5 = 4;
    static constexpr std::int32_t SALON_VEGS_CHAIN_5 = 24;
    static constexpr std::int32_t MOTHER_MIX_CHAIN_5 = 11;
    static constexpr std::int32_t CAFE_MIX_CHAIN_5 = 18;
    static constexpr std::int32_t MAYOR_FURNITURE_CHAIN_6 = 31;
    static constexpr std::int32_t SALON_PASTRY_CHAIN_6 = 25;
    static constexpr std::int32_t CAFE_TOYS_CHAIN_6 = 19;
    static constexpr std::int32_t MAIN_MIX_CHAIN_6 = 5;
    static constexpr std::int32_t MOTHER_MIX_CHAIN_6 = 12;
    static constexpr std::int32_t FAIR_MIX_CHAIN_6 = 29;
    static constexpr std::int32_t MAIN_TOOLS_CHAIN_7 = 6;
    static constexpr std::int32_t FAIR_VEGS_CHAIN_7 = 30;
    static constexpr std::int32_t MAYOR_PASTRY_CHAIN_7 = 32;
    static constexpr std::int32_t MOTHER_TOYS_CHAIN_7 = 13;
    static constexpr std::int32_t SALON_MIX_CHAIN_7 = 26;
    // Highest id in use; two MAYOR chains end in 7, so prefix and number alone don't identify a
    // chain.
    static constexpr std::int32_t MAYOR_MIX_CHAIN_7 = 33;
    static constexpr std::int32_t CAFE_MIX_CHAIN_7 = 20;

    TasksList() : LevelTasksBuilder(TASKS_ID) {}

    // Overrides a virtual of the base, so a call made while the base constructor runs would not
    // dispatch here.
    void buildTasks() override;
};

}  // namespace bw
