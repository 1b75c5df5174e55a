/*
 * Checks the task package that TasksList::getPackage() hands out against two hand-written tables,
 * one row per chain and one row per task. The fixture fetches the package, and the tests walk it
 * in definition order, so a row is matched to its chain or task by position and not by id. Two
 * helpers turn the package into comparable form: one flattens the chains into a single task list,
 * the other renders the items a task asks for as text. A last test counts over the whole package
 * and compares totals, so a change to the content has to be carried into the tables and the totals
 * alike.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/board_tasks/tasks_list.h"
#include "content/catalogue/items_list.h"

namespace bw {
namespace {

// One expected chain. The position of a row in kChains is part of the expectation, because row i
// is compared with the chain at index i of the package. When a chain is moved, its row has to move
// with it, and so do its tasks in kTasks.
struct ChainRow {
    // Unrelated to the position: chain 7 stands third in the table and chain 20 stands last. Other
    // rows refer to a chain by this id.
    std::int32_t chainId;
    const char* internalName;
    // 0 in nearly every row; the chains 7 and 15 expect 2, and these two name no required chain.
    std::int32_t minLevel;
    // Ids of chains, compared as a sequence, so {15, 7} does not match {7, 15}. In the table each
    // id named here belongs to a row further up. An empty list stands for a chain whose optional
    // requirement is not set at all.
    std::vector<std::int32_t> requiredChains;
    // Number of tasks in the chain. Over all rows these add up to 265, which is also the number of
    // rows in kTasks, so a task added to a chain changes both tables.
    std::size_t tasks;
    // One hero for the whole chain: the value is expected of every task in it.
    BoardTaskHero hero;
};

// The chains in definition order.
const std::vector<ChainRow> kChains = {
    {0, "initial-chain", 0, {}, 4, BoardTaskHero::HeroMain},
    {1, "start/main-hero", 0, {0}, 13, BoardTaskHero::HeroMain},
    {7, "start/mom", 2, {}, 8, BoardTaskHero::HeroMom},
    {15, "cafe-mix-1", 2, {}, 7, BoardTaskHero::HeroCafeWorker},
    {21, "hair-salon-clothes-2", 0, {7}, 8, BoardTaskHero::HeroHairSalon},
    {16, "cafe-mix-2", 0, {15, 7}, 7, BoardTaskHero::HeroCafeWorker},
    {8, "mother-pastry-2", 0, {7}, 8, BoardTaskHero::HeroMom},
    {14, "cafe-vegs-3", 0, {16}, 7, BoardTaskHero::HeroCafeWorker},
    {22, "salon-tools-3", 0, {1}, 8, BoardTaskHero::HeroHairSalon},
    {2, "main-mix-3", 0, {21, 16}, 7, BoardTaskHero::HeroMain},
    {9, "mother-mix-3", 0, {8}, 9, BoardTaskHero::HeroMom},
    {27, "fair-toys-4", 0, {2}, 7, BoardTaskHero::HeroFairSeller},
    {3, "main-pastry-4", 0, {14}, 7, BoardTaskHero::HeroMain},
    {10, "mother-clothes-4", 0, {22}, 7, BoardTaskHero::HeroMom},
    {17, "cafe-mix-4", 0, {9, 16}, 7, BoardTaskHero::HeroCafeWorker},
    {23, "salon-mix-4", 0, {2}, 6, BoardTaskHero::HeroHairSalon},
    {28, "fair-tools-5", 0, {10}, 7, BoardTaskHero::HeroFairSeller},
    {4, "main-clothes-5", 0, {27}, 7, BoardTaskHero::HeroMain},
    {24, "salon-vegs-5", 0, {3}, 8, BoardTaskHero::HeroHairSalon},
    {11, "mother-mix-5", 0, {17}, 9, BoardTaskHero::HeroMom},
    {18, "cafe-mix-5", 0, {23}, 9, BoardTaskHero::HeroCafeWorker},
    {31, "mayor-furniture-6", 0, {24}, 8, BoardTaskHero::HeroTeacher},
    {25, "salon-pastry-6", 0, {28}, 7, BoardTaskHero::HeroHairSalon},
    {19, "cafe-toys-6", 0, {4}, 7, BoardTaskHero::HeroCafeWorker},
    {5, "main-mix-6", 0, {11, 24}, 8, BoardTaskHero::HeroMain},
    {12, "mother-mix-6", 0, {18}, 8, BoardTaskHero::HeroMom},
    {29, "fair-mix-6", 0, {24}, 8, BoardTaskHero::HeroFairSeller},
    {6, "main-tools-7", 0, {25}, 10, BoardTaskHero::HeroMain},
    {30, "fair-vegs-7", 0, {19}, 9, BoardTaskHero::HeroFairSeller},
    {32, "mayor-pastry-7", 0, {31}, 8, BoardTaskHero::HeroTeacher},
    {13, "mother-toys-7", 0, {5}, 8, BoardTaskHero::HeroMom},
    {26, "salon-mix-7", 0, {12}, 8, BoardTaskHero::HeroHairSalon},
    {33, "mayor-mix-7", 0, {29}, 8, BoardTaskHero::HeroTeacher},
    {20, "cafe-mix-7", 0, {12}, 8, BoardTaskHero::HeroCafeWorker},
};

// One expected task. Rows are matched by position with the flattened task list, so they follow the
// chain order of kChains and, inside a chain, the task index. The rows of chain 7 therefore come
// directly after those of chain 1.
struct TaskRow {
    // Ends in the chain id and the zero-based index in that chain: "task.main.7.3" is the fourth
    // task of chain 7.
    const char* taskId;
    // Serialize ids in the order the task asks for them, separated by blanks.
    const char* items;
    // Compared exactly with prizeCoins(). The values in the table run from 50 to 180, and the
    // histogram in the last test counts how many tasks pay each of them.
    std::int32_t coins;
    // Empty: no prize.
    const char* prize;
};

// Every task, chain by chain in definition order.
const std::vector<TaskRow> kTasks = {
    {"task.main.0.0", "tool:2", 50, ""},
    {"task.main.0.1", "paint:2", 100, "xp-item:1"},
    {"task.main.0.2", "tool:3", 50, ""},
    {"task.main.0.3", "tool:4", 100, "xp-item:1"},
    {"task.main.1.0", "tool:3", 50, "xp-item:0"},
    {"task.main.1.1", "tool:4 paint:2", 170, ""},
    {"task.main.1.2", "tool:3", 50, "xp-item:1"},
    {"task.main.1.3", "paint:3", 150, "xp-item:1"},
    {"task.main.1.4", "tool:4 paint:2", 120, "xp-item:0"},
    {"task.main.1.5", "tool:3 tool:2", 50, "tools-gift-chest:0"},
    {"task.main.1.6", "paint:3", 50, "xp-item:0"},
    {"task.main.1.7", "paint:1 tool:4", 110, ""},
    {"task.main.1.8", "tool:3 paint:2", 110, "xp-item:0"},
    {"task.main.1.9", "tool:2 paint:3", 100, "xp-item:0"},
    {"task.main.1.10", "tool:5", 100, ""},
    {"task.main.1.11", "tool:4 paint:3", 170, ""},
    {"task.main.1.12", "paint:2", 150, ""},
    {"task.main.7.0", "pastry:3", 50, "xp-item:0"},
    {"task.main.7.1", "pastry:4", 50, "pastry-gift-chest:0"},
    {"task.main.7.2", "fastfood:3", 50, ""},
    {"task.main.7.3", "pastry:5", 100, "clothes-gift-chest:0"},
    {"task.main.7.4", "pastry:3 fastfood:1", 110, "chest-web-pastry:0"},
    {"task.main.7.5", "fastfood:3", 100, "xp-item:1"},
    {"task.main.7.6", "fastfood:1 pastry:3", 70, "clothes-gift-chest:0"},
    {"task.main.7.7", "fastfood:2", 50, ""},
    {"task.main.15.0", "tool:3 pastry:2", 70, "pastry-gift-chest:0"},
    {"task.main.15.1", "fastfood:2 paint:1", 110, ""},
    {"task.main.15.2", "fastfood:3 tool:5", 120, "xp-item:0"},
    {"task.main.15.3", "tool:5 pastry:3", 120, ""},
    {"task.main.15.4", "paint:3 pastry:4", 110, ""},
    {"task.main.15.5", "tool:5 fastfood:2", 110, "chest-web-pastry:0"},
    {"task.main.15.6", "tool:5 fastfood:1", 110, "xp-item:0"},
    {"task.main.21.0", "clothes:2", 50, "xp-item:0"},
    {"task.main.21.1", "clothes:3", 100, "chest-web-tools:0"},
    {"task.main.21.2", "clothes:4", 100, "xp-item:1"},
    {"task.main.21.3", "clothes:3 clothes:1", 110, "clothes-gift-chest:0"},
    {"task.main.21.4", "clothes:2 clothes:4", 120, ""},
    {"task.main.21.5", "clothes:5", 150, "chest-web-clothes:0"},
    {"task.main.21.6", "clothes:3", 100, "xp-item:0"},
    {"task.main.21.7", "clothes:2", 50, "xp-item:0"},
    {"task.main.16.0", "tool:3 clothes:2", 110, "chest-web-pastry:0"},
    {"task.main.16.1", "paint:3 fastfood:2", 110, ""},
    {"task.main.16.2", "pastry:3 tool:5", 110, "chest-web-clothes:0"},
    {"task.main.16.3", "fastfood:2 tool:4", 110, ""},
    {"task.main.16.4", "paint:3 clothes:5", 170, "vegetables-gift-chest:0"},
    {"task.main.16.5", "tool:4 clothes:2", 110, "vegetables-gift-chest:0"},
    {"task.main.16.6", "paint:3 pastry:3", 160, "chest-web-pastry:0"},
    {"task.main.8.0", "pastry:4", 50, "pastry-gift-chest:0"},
    {"task.main.8.1", "fastfood:3", 50, "xp-item:0"},
    {"task.main.8.2", "fastfood:3 fastfood:2", 110, ""},
    {"task.main.8.3", "pastry:5 pastry:3", 160, "xp-item:0"},
    {"task.main.8.4", "fastfood:3", 100, "chest-web-pastry:0"},
    {"task.main.8.5", "pastry:5", 100, "xp-item:1"},
    {"task.main.8.6", "fastfood:4 pastry:4", 110, "xp-item:0"},
    {"task.main.8.7", "pastry:5", 100, "xp-item:0"},
    {"task.main.14.0", "vegetables:3", 50, "xp-item:0"},
    {"task.main.14.1", "vegetables:4", 100, "vegetables-gift-chest:0"},
    {"task.main.14.2", "vegetables:5", 100, "xp-item:0"},
    {"task.main.14.3", "vegetables:3", 50, "chest-web-vegetables:0"},
    {"task.main.14.4", "vegetables:2", 50, "chest-web-vegetables:0"},
    {"task.main.14.5", "vegetables:3 vegetables:5", 110, "xp-item:0"},
    {"task.main.14.6", "vegetables:1 vegetables:4", 110, "xp-item:0"},
    {"task.main.22.0", "tool:3", 50, "xp-item:0"},
    {"task.main.22.1", "tool:5 paint:3", 170, ""},
    {"task.main.22.2", "tool:3", 50, "chest-web-tools:0"},
    {"task.main.22.3", "paint:2", 100, "xp-item:1"},
    {"task.main.22.4", "tool:6 paint:5", 180, "tools-gift-chest:0"},
    {"task.main.22.5", "tool:4", 100, "xp-item:0"},
    {"task.main.22.6", "paint:2", 100, "xp-item:0"},
    {"task.main.22.7", "tool:5", 100, "xp-item:0"},
    {"task.main.2.0", "tool:4 vegetables:2", 110, "chest-web-pastry:0"},
    {"task.main.2.1", "paint:3 fastfood:3", 110, ""},
    {"task.main.2.2", "pastry:3 paint:4", 110, "chest-web-vegetables:0"},
    {"task.main.2.3", "vegetables:4 pastry:5", 120, "toy-gift-chest:0"},
    {"task.main.2.4", "paint:2 vegetables:4", 170, "chest-web-tools:0"},
    {"task.main.2.5", "tool:4 vegetables:2", 110, "toy-gift-chest:0"},
    {"task.main.2.6", "paint:3 pastry:3", 160, "xp-item:0"},
    {"task.main.9.0", "fastfood:2 clothes:4", 70, "xp-item:0"},
    {"task.main.9.1", "pastry:3 clothes:3", 110, "chest-web-pastry:0"},
    {"task.main.9.2", "fastfood:5 pastry:5", 160, "xp-item:0"},
    {"task.main.9.3", "fastfood:2 clothes:2", 70, "xp-item:0"},
    {"task.main.9.4", "pastry:4 fastfood:2", 110, "chest-web-clothes:0"},
    {"task.main.9.5", "fastfood:4 clothes:3", 160, "xp-item:0"},
    {"task.main.9.6", "fastfood:3 pastry:4", 120, "chest-web-clothes:0"},
    {"task.main.9.7", "pastry:4 clothes:4", 110, "chest-web-pastry:0"},
    {"task.main.9.8", "fastfood:2 clothes:3", 110, ""},
    {"task.main.27.0", "toy:2", 50, "xp-item:1"},
    {"task.main.27.1", "toy:3", 100, "chest-web-toys:0"},
    {"task.main.27.2", "toy:2", 50, "chest-web-toys:0"},
    {"task.main.27.3", "toy:3 toy:1", 110, ""},
    {"task.main.27.4", "toy:2", 50, "toy-gift-chest:0"},
    {"task.main.27.5", "toy:1 toy:2", 110, "chest-web-toys:0"},
    {"task.main.27.6", "toy:3", 100, "xp-item:0"},
    {"task.main.3.0", "pastry:4", 50, "xp-item:1"},
    {"task.main.3.1", "fastfood:5", 150, "chest-web-pastry:0"},
    {"task.main.3.2", "pastry:5 fastfood:3", 120, "xp-item:0"},
    {"task.main.3.3", "fastfood:4", 50, "xp-item:0"},
    {"task.main.3.4", "fastfood:3 pastry:4", 110, "xp-item:0"},
    {"task.main.3.5", "fastfood:4 fastfood:2", 110, "pastry-gift-chest:0"},
    {"task.main.3.6", "pastry:4 fastfood:4", 120, "xp-item:0"},
    {"task.main.10.0", "clothes:3", 100, "chest-web-clothes:0"},
    {"task.main.10.1", "clothes:2 clothes:5", 160, "chest-web-clothes:0"},
    {"task.main.10.2", "clothes:4", 100, "xp-item:0"},
    {"task.main.10.3", "clothes:3", 100, "xp-item:1"},
    {"task.main.10.4", "clothes:6", 150, "clothes-gift-chest:0"},
    {"task.main.10.5", "clothes:3", 100, "xp-item:0"},
    {"task.main.10.6", "clothes:2", 50, "xp-item:0"},
    {"task.main.17.0", "clothes:3 paint:3", 170, "chest-web-vegetables:0"},
    {"task.main.17.1", "tool:5 vegetables:3", 110, ""},
    {"task.main.17.2", "tool:2 clothes:4", 110, "chest-web-tools:0"},
    {"task.main.17.3", "vegetables:4 paint:2", 170, "xp-item:1"},
    {"task.main.17.4", "tool:4 vegetables:5", 110, "chest-web-clothes:0"},
    {"task.main.17.5", "paint:4 clothes:3", 170, ""},
    {"task.main.17.6", "vegetables:3 clothes:3", 110, "xp-item:0"},
    {"task.main.23.0", "toy:3 paint:2", 120, "xp-item:0"},
    {"task.main.23.1", "pastry:4 tool:5", 120, "xp-item:0"},
    {"task.main.23.2", "fastfood:3 toy:2", 110, "chest-web-pastry:0"},
    {"task.main.23.3", "paint:5 fastfood:4", 170, ""},
    {"task.main.23.4", "toy:1 pastry:6", 170, "chest-web-toys:0"},
    {"task.main.23.5", "paint:2 toy:3", 110, ""},
    {"task.main.28.0", "tool:5 paint:3", 170, ""},
    {"task.main.28.1", "tool:3", 50, "chest-web-tools:0"},
    {"task.main.28.2", "paint:3", 100, "xp-item:1"},
    {"task.main.28.3", "tool:7 paint:5", 170, "tools-gift-chest:0"},
    {"task.main.28.4", "tool:4", 100, "xp-item:0"},
    {"task.main.28.5", "paint:4", 150, "chest-web-tools:0"},
    {"task.main.28.6", "tool:3", 50, "xp-item:0"},
    {"task.main.4.0", "clothes:2", 50, "xp-item:0"},
    {"task.main.4.1", "clothes:3", 100, "chest-web-clothes:0"},
    {"task.main.4.2", "clothes:2 clothes:5", 160, "chest-web-clothes:0"},
    {"task.main.4.3", "clothes:4", 100, "xp-item:0"},
    {"task.main.4.4", "clothes:6", 150, "xp-item:1"},
    {"task.main.4.5", "clothes:3 clothes:4", 110, "xp-item:0"},
    {"task.main.4.6", "clothes:2", 50, "xp-item:0"},
    {"task.main.24.0", "vegetables:3 vegetables:2", 70, "xp-item:0"},
    {"task.main.24.1", "vegetables:4", 100, "vegetables-gift-chest:0"},
    {"task.main.24.2", "vegetables:5 vegetables:1", 110, "furniture-gift-chest:0"},
    {"task.main.24.3", "vegetables:3", 50, "chest-web-vegetables:0"},
    {"task.main.24.4", "vegetables:4 vegetables:2", 110, "furniture-gift-chest:0"},
    {"task.main.24.5", "vegetables:2", 50, "xp-item:0"},
    {"task.main.24.6", "vegetables:1", 50, "furniture-gift-chest:0"},
    {"task.main.24.7", "vegetables:1 vegetables:4", 110, ""},
    {"task.main.11.0", "toy:2 vegetables:3", 70, "chest-web-pastry:0"},
    {"task.main.11.1", "vegetables:4 pastry:4", 110, ""},
    {"task.main.11.2", "fastfood:4 toy:2", 120, "xp-item:1"},
    {"task.main.11.3", "toy:3 vegetables:3", 110, "chest-web-toys:0"},
    {"task.main.11.4", "pastry:3 vegetables:5", 110, "chest-web-vegetables:0"},
    {"task.main.11.5", "toy:3 pastry:5", 120, "chest-web-toys:0"},
    {"task.main.11.6", "fastfood:4 vegetables:4", 120, "chest-web-vegetables:0"},
    {"task.main.11.7", "toy:2 vegetables:3", 70, "chest-web-pastry:0"},
    {"task.main.11.8", "fastfood:3 toy:2", 120, "xp-item:0"},
    {"task.main.18.0", "clothes:4 toy:1", 110, "xp-item:0"},
    {"task.main.18.1", "tool:4 toy:4", 120, "chest-web-toys:0"},
    {"task.main.18.2", "clothes:3 paint:4", 170, "chest-web-clothes:0"},
    {"task.main.18.3", "tool:5 toy:3", 120, ""},
    {"task.main.18.4", "paint:5 clothes:4", 110, "chest-web-tools:0"},
    {"task.main.18.5", "tool:4 toy:4", 120, "chest-web-toys:0"},
    {"task.main.18.6", "paint:3 toy:1", 110, "xp-item:0"},
    {"task.main.18.7", "paint:2 clothes:3", 120, ""},
    {"task.main.18.8", "toy:3 clothes:3", 120, "xp-item:0"},
    {"task.main.31.0", "furniture:3", 50, "xp-item:0"},
    {"task.main.31.1", "planks:1", 50, ""},
    {"task.main.31.2", "furniture:4 planks:2", 110, "chest-web-furniture:0"},
    {"task.main.31.3", "furniture:2 furniture:3", 70, "xp-item:0"},
    {"task.main.31.4", "furniture:4", 50, "furniture-gift-chest:0"},
    {"task.main.31.5", "planks:2 furniture:5", 120, "chest-web-furniture:0"},
    {"task.main.31.6", "furniture:3 furniture:6", 110, ""},
    {"task.main.31.7", "planks:3", 100, "xp-item:0"},
    {"task.main.25.0", "pastry:4", 100, "xp-item:1"},
    {"task.main.25.1", "fastfood:3", 100, "chest-web-pastry:0"},
    {"task.main.25.2", "pastry:4 pastry:2", 110, "chest-web-pastry:0"},
    {"task.main.25.3", "fastfood:2", 50, "xp-item:0"},
    {"task.main.25.4", "fastfood:1 pastry:5", 110, "pastry-gift-chest:0"},
    {"task.main.25.5", "fastfood:3 fastfood:1", 110, "xp-item:0"},
    {"task.main.25.6", "pastry:4 fastfood:4", 120, "xp-item:0"},
    {"task.main.19.0", "toy:2", 50, "xp-item:1"},
    {"task.main.19.1", "toy:1", 50, "xp-item:0"},
    {"task.main.19.2", "toy:4 toy:2", 110, "chest-web-toys:0"},
    {"task.main.19.3", "toy:3", 50, "xp-item:0"},
    {"task.main.19.4", "toy:2", 50, "toy-gift-chest:0"},
    {"task.main.19.5", "toy:1 toy:4", 110, "chest-web-toys:0"},
    {"task.main.19.6", "toy:3", 100, "xp-item:0"},
    {"task.main.5.0", "toy:1 paint:3", 110, "xp-item:0"},
    {"task.main.5.1", "furniture:2 tool:5", 110, "xp-item:0"},
    {"task.main.5.2", "planks:2 toy:3", 120, "chest-web-furniture:0"},
    {"task.main.5.3", "furniture:3 tool:4", 110, "xp-item:1"},
    {"task.main.5.4", "paint:4 planks:1", 160, ""},
    {"task.main.5.5", "toy:2 furniture:4", 110, "chest-web-toys:0"},
    {"task.main.5.6", "tool:3 planks:2", 110, ""},
    {"task.main.5.7", "paint:2 toy:4", 110, ""},
    {"task.main.12.0", "clothes:3 vegetables:3", 110, "chest-web-pastry:0"},
    {"task.main.12.1", "vegetables:4 pastry:4", 110, ""},
    {"task.main.12.2", "fastfood:3 clothes:4", 120, "xp-item:1"},
    {"task.main.12.3", "pastry:3 vegetables:5", 110, "chest-web-vegetables:0"},
    {"task.main.12.4", "fastfood:2 vegetables:2", 70, ""},
    {"task.main.12.5", "clothes:5 vegetables:5", 170, "chest-web-clothes:0"},
    {"task.main.12.6", "pastry:4 vegetables:3", 110, "xp-item:0"},
    {"task.main.12.7", "fastfood:3 pastry:5", 120, "xp-item:0"},
    {"task.main.29.0", "tool:4 vegetables:3", 110, "chest-web-pastry:0"},
    {"task.main.29.1", "toy:2 pastry:3", 70, ""},
    {"task.main.29.2", "fastfood:3 planks:1", 110, "xp-item:1"},
    {"task.main.29.3", "paint:3 vegetables:5", 170, "chest-web-vegetables:0"},
    {"task.main.29.4", "clothes:4 planks:2", 120, ""},
    {"task.main.29.5", "furniture:5 tool:5", 120, "chest-web-clothes:0"},
    {"task.main.29.6", "pastry:4 vegetables:3", 110, "xp-item:0"},
    {"task.main.29.7", "fastfood:3 toy:2", 110, "xp-item:0"},
    {"task.main.6.0", "tool:3", 50, "xp-item:0"},
    {"task.main.6.1", "tool:4 paint:3", 170, ""},
    {"task.main.6.2", "tool:3", 50, "xp-item:1"},
    {"task.main.6.3", "paint:4", 100, "xp-item:1"},
    {"task.main.6.4", "tool:7 paint:5", 170, "tools-gift-chest:0"},
    {"task.main.6.5", "paint:3", 50, ""},
    {"task.main.6.6", "paint:4 tool:5", 120, "chest-web-tools:0"},
    {"task.main.6.7", "paint:3 tool:6", 160, ""},
    {"task.main.6.8", "tool:3 paint:2", 110, "xp-item:0"},
    {"task.main.6.9", "paint:3", 150, "xp-item:0"},
    {"task.main.30.0", "vegetables:4 vegetables:2", 110, "xp-item:0"},
    {"task.main.30.1", "vegetables:5", 100, "vegetables-gift-chest:0"},
    {"task.main.30.2", "vegetables:2 vegetables:3", 70, "xp-item:0"},
    {"task.main.30.3", "vegetables:4", 100, "chest-web-vegetables:0"},
    {"task.main.30.4", "vegetables:3", 50, "xp-item:0"},
    {"task.main.30.5", "vegetables:2", 50, "xp-item:0"},
    {"task.main.30.6", "vegetables:3 vegetables:5", 110, "chest-web-vegetables:0"},
    {"task.main.30.7", "vegetables:1", 50, "xp-item:0"},
    {"task.main.30.8", "vegetables:1 vegetables:4", 110, "xp-item:0"},
    {"task.main.32.0", "pastry:4", 100, "xp-item:1"},
    {"task.main.32.1", "fastfood:3", 100, "chest-web-pastry:0"},
    {"task.main.32.2", "pastry:6 fastfood:3", 170, "xp-item:0"},
    {"task.main.32.3", "pastry:4 pastry:2", 110, "chest-web-pastry:0"},
    {"task.main.32.4", "fastfood:2", 50, "xp-item:0"},
    {"task.main.32.5", "fastfood:1 pastry:7", 160, "pastry-gift-chest:0"},
    {"task.main.32.6", "fastfood:3 fastfood:1", 110, "xp-item:0"},
    {"task.main.32.7", "pastry:5 fastfood:4", 120, "xp-item:0"},
    {"task.main.13.0", "toy:2", 50, "xp-item:1"},
    {"task.main.13.1", "toy:3", 100, "xp-item:0"},
    {"task.main.13.2", "toy:4 toy:1", 110, "chest-web-toys:0"},
    {"task.main.13.3", "toy:2", 50, "xp-item:0"},
    {"task.main.13.4", "toy:3 tool:1", 110, ""},
    {"task.main.13.5", "toy:1 toy:5", 160, "chest-web-toys:0"},
    {"task.main.13.6", "toy:2 toy:1", 70, "xp-item:0"},
    {"task.main.13.7", "toy:4", 100, "xp-item:0"},
    {"task.main.26.0", "clothes:4 planks:1", 110, "xp-item:0"},
    {"task.main.26.1", "furniture:4 pastry:5", 110, "xp-item:0"},
    {"task.main.26.2", "fastfood:2 clothes:5", 160, "chest-web-furniture:0"},
    {"task.main.26.3", "furniture:4 pastry:4", 110, "xp-item:1"},
    {"task.main.26.4", "fastfood:3 planks:1", 110, ""},
    {"task.main.26.5", "clothes:4 furniture:5", 120, "chest-web-clothes:0"},
    {"task.main.26.6", "pastry:3 planks:2", 110, ""},
    {"task.main.26.7", "fastfood:1 clothes:3", 110, ""},
    {"task.main.33.0", "tool:4 clothes:4", 120, "chest-web-pastry:0"},
    {"task.main.33.1", "toy:2 pastry:3", 70, ""},
    {"task.main.33.2", "fastfood:3 furniture:4", 110, "xp-item:1"},
    {"task.main.33.3", "tool:5 vegetables:5", 120, "chest-web-vegetables:0"},
    {"task.main.33.4", "paint:4 planks:2", 170, ""},
    {"task.main.33.5", "furniture:5 tool:5", 120, "chest-web-clothes:0"},
    {"task.main.33.6", "pastry:4 vegetables:3", 110, "xp-item:0"},
    {"task.main.33.7", "fastfood:3 toy:2", 110, "xp-item:0"},
    {"task.main.20.0", "tool:4 clothes:4", 120, "chest-web-tools:0"},
    {"task.main.20.1", "toy:2 pastry:3", 70, ""},
    {"task.main.20.2", "fastfood:3 clothes:4", 120, "xp-item:1"},
    {"task.main.20.3", "tool:5 vegetables:5", 120, "chest-web-vegetables:0"},
    {"task.main.20.4", "paint:4 fastfood:2", 160, ""},
    {"task.main.20.5", "toy:3 tool:5", 120, "chest-web-pastry:0"},
    {"task.main.20.6", "pastry:4 vegetables:3", 110, "xp-item:0"},
    {"task.main.20.7", "fastfood:3 toy:2", 110, "xp-item:0"},
};

// Renders the asked items as one string, in the form the items column of kTasks uses. For
// task.main.1.1 the loop appends "tool:4" and then " paint:2", giving "tool:4 paint:2". Order is
// kept, so a task that lists the same items the other way round does not match its row. A task
// without items yields an empty string.
std::string itemsOf(const LevelTask& task) {
    std::string items;
    for (const MergeItemQuantity& item : task.mergeItems()) {
        // The amount does not appear in the returned text, so it is checked here, where each item
        // is visited. EXPECT is used because the ASSERT macros return without a value and cannot
        // stand in a function that returns a string.
        EXPECT_EQ(item.amount, 1) << task.taskId();
        // The parentheses matter: + binds tighter than ?:, so without them the id would belong to
        // the second branch only. The first round would then append nothing, items would stay
        // empty, and the result would be empty for every task.
        items += (items.empty() ? "" : " ") + item.mergeItemSerializationId;
    }
    return items;
}

// Joins the tasks of all chains into one list, in package order and then in chain order. The index
// in this list is what ties a task to its row in kTasks: chain 0 fills the indexes 0 to 3, chain 1
// the indexes 4 to 16, and chain 7 starts at 17. A chain without tasks adds nothing.
std::vector<LevelTaskPtr> allTasks(const TasksPackage& package) {
    std::vector<LevelTaskPtr> tasks;
    for (const TasksChainPtr& chain : package.chains())
        tasks.insert(tasks.end(), chain->tasks.begin(), chain->tasks.end());
    return tasks;
}

// Gives each test the package as a member. GoogleTest builds a new fixture object for every test,
// so getPackage() is called anew each time.
class MainPackageTest : public ::testing::Test {
protected:
    // Members are initialised before a constructor body runs, so getPackage() is called first and
    // ItemsList::Instance() second. Both have happened by the time a test body starts. The result
    // is discarded here; the tests reach items through MergeItemQuantity::item().
    MainPackageTest() { ItemsList::Instance(); }

    // Has to be non-null, since every test dereferences it directly.
    TasksPackagePtr package = TasksList::getPackage();
};

// Compares the chains with kChains field by field: identity, level gate, required chains, length
// and hero. After the loop it repeats a few facts as literals and looks chains up by id, which the
// loop does not do.
TEST_F(MainPackageTest, ChainsAreDefinedInTheirOrderWithTheirGates) {
    EXPECT_EQ(package->tasksId(), "main");
    // Fatal on purpose of the loop below, which indexes both lists with the same i. With fewer
    // chains than rows it would read past the end of chains().
    ASSERT_EQ(package->chains().size(), kChains.size());
    for (std::size_t i = 0; i < kChains.size(); ++i) {
        const ChainRow& row = kChains[i];
        const TasksChain& chain = *package->chains()[i];
        // Adds the chain's name to any failure reported in this round, as most of the checks below
        // carry no message of their own.
        SCOPED_TRACE(row.internalName);
        EXPECT_EQ(chain.chainId, row.chainId);
        EXPECT_EQ(chain.internalName, row.internalName);
        EXPECT_EQ(chain.minExperienceLevel, row.minLevel);
        // value_or turns an unset optional into an empty list, so that chains without requirements
        // can be compared with their {} rows.
        EXPECT_EQ(chain.requiresChains.value_or(std::vector<std::int32_t>{}), row.requiredChains);
        // The line above cannot tell an unset optional from one that holds an empty list; this one
        // can. Chain 7 must have no value, while chain 16 must have one, holding 15 and 7. A chain
        // with a set but empty list fails here.
        EXPECT_EQ(chain.requiresChains.has_value(), !row.requiredChains.empty());
        // There is no column for map tasks in ChainRow, because no chain in the package may set
        // that requirement.
        EXPECT_FALSE(chain.requiresMapTasks.has_value());
        EXPECT_EQ(chain.tasks.size(), row.tasks);
        // The hero is stored per task, so the one value of the row is checked against each task.
        // The task id in the message tells which one differs.
        for (const LevelTaskPtr& task : chain.tasks) EXPECT_EQ(task->hero(), row.hero) << task->taskId();
    }
    // States the start of the order a second time, independent of kChains. Changing one of the
    // first seven chains therefore means changing this list as well. Indexing is in range, as the
    // size check above has already required all 34 chains.
    const std::vector<std::int32_t> firstIds = {0, 1, 7, 15, 21, 16, 8};
    for (std::size_t i = 0; i < firstIds.size(); ++i) EXPECT_EQ(package->chains()[i]->chainId, firstIds[i]);
    // The same lengths as in the rows for the chains 0 and 1, here asked through chainLength().
    EXPECT_EQ(package->chainLength(0), 4);
    EXPECT_EQ(package->chainLength(1), 13);
    // The argument is a chain id, not a position: chain 6 stands at index 27, while index 6 holds
    // chain 8. With 10 tasks in chain 6 the last index is 9.
    EXPECT_EQ(package->findChain(6)->tasks.back()->taskId(), "task.main.6.9");
    // Chain 23 is the only one with 6 tasks, so its last id ends in 5.
    EXPECT_EQ(package->findChain(23)->tasks.back()->taskId(), "task.main.23.5");
}

// Checks the id, the items, the coins and the prize of every task against its row. The id is
// compared as well as the content, so two tasks that swap places are reported even if they ask and
// pay the same.
TEST_F(MainPackageTest, EveryTaskAsksPaysAndGivesWhatTheListSays) {
    const std::vector<LevelTaskPtr> tasks = allTasks(*package);
    // Ends the test when the counts differ. One missing task would otherwise shift all later rows
    // and bury the cause under failures, and the loop could run past the end of tasks.
    ASSERT_EQ(tasks.size(), kTasks.size());
    for (std::size_t i = 0; i < kTasks.size(); ++i) {
        const TaskRow& row = kTasks[i];
        const LevelTask& task = *tasks[i];
        EXPECT_EQ(task.taskId(), row.taskId);
        // Compared as text, so both the items and their order have to agree: "tool:3 tool:2" for
        // task.main.1.5 is not met by "tool:2 tool:3".
        EXPECT_EQ(itemsOf(task), row.items) << row.taskId;
        EXPECT_EQ(task.prizeCoins(), row.coins) << row.taskId;
        // Maps a task without prizes to the empty string that such rows carry. The first element
        // is read only when there is one.
        const std::string prize = task.prizeItems().empty() ? "" : task.prizeItems()[0].mergeItemSerializationId;
        EXPECT_EQ(prize, row.prize) << row.taskId;
        // The comparison above sees only the first prize. This bound makes it complete, because a
        // second prize would go unnoticed there.
        EXPECT_LE(task.prizeItems().size(), 1u);
    }
}

// Looks up single tasks by chain id and index, where the other tests walk the whole list, and
// checks the analytics name, which has no column in kTasks.
TEST_F(MainPackageTest, TheTellingRowsNameTheirHeroes) {
    const struct {
        // Passed to findChain(), so this is the id and not the position in the package.
        std::int32_t chainId;
        // Zero-based within the chain, and equal to the last number of the task id.
        std::int32_t index;
        BoardTaskHero hero;
        // The task id followed by each asked item, all joined by "-". Task 5 of chain 1 asks for
        // tool:3 and tool:2 and so expects "task.main.1.5-tool:3-tool:2". A change to the items of
        // one of these tasks changes its name here too.
        const char* analyticsName;
    } rows[] = {
        {0, 0, BoardTaskHero::HeroMain, "task.main.0.0-tool:2"},
        {1, 5, BoardTaskHero::HeroMain, "task.main.1.5-tool:3-tool:2"},
        {7, 4, BoardTaskHero::HeroMom, "task.main.7.4-pastry:3-fastfood:1"},
        {16, 0, BoardTaskHero::HeroCafeWorker, "task.main.16.0-tool:3-clothes:2"},
        {31, 0, BoardTaskHero::HeroTeacher, "task.main.31.0-furniture:3"},
    };
    for (const auto& row : rows) {
        // The chain is dereferenced at once, so each row has to name a chain that exists. Only the
        // task is tested for null, on the next line.
        const LevelTaskPtr task = package->findChain(row.chainId)->getTask(row.index);
        ASSERT_TRUE(task);
        EXPECT_EQ(task->hero(), row.hero) << row.analyticsName;
        EXPECT_EQ(task->analyticsName(), row.analyticsName);
    }
}

// Counts over the whole package and compares the totals with literals. The totals cross-check each
// other: each histogram covers all 265 tasks, with the tasks without a prize counted apart. A
// content change usually touches several of them, for example a new task asking for one item
// raises its requirement count, one coin entry and either a prize or withoutPrize.
TEST_F(MainPackageTest, CountsAndHistogramsMatchTheShippedContent) {
    // Keyed by how many items a task asks for; the value is the number of such tasks.
    std::map<std::size_t, int> byRequirementCount;
    std::map<std::string, int> prizes;
    // Keyed by the payout; the value is the number of tasks that pay it.
    std::map<std::int32_t, int> coins;
    // Lowest and highest level asked for, per item group.
    std::map<std::string, std::pair<std::int32_t, std::int32_t>> requiredLevels;
    int requirements = 0;
    int withoutPrize = 0;
    for (const LevelTaskPtr& task : allTasks(*package)) {
        const auto& items = task->mergeItems();
        // operator[] creates a missing entry with the value 0, so the first task of a kind brings
        // its count to 1.
        ++byRequirementCount[items.size()];
        requirements += static_cast<int>(items.size());
        // Only a pair can be compared this way. Tasks with no items or with more than two do not
        // get past the histogram below, which allows the sizes 1 and 2 alone. Two levels of the
        // same group are fine, as in "tool:3 tool:2".
        if (items.size() == 2) {
            EXPECT_NE(items[0], items[1]) << task->taskId() << " asks the same item twice";
        }
        for (const MergeItemQuantity& item : items) {
            // Resolves the id to the item itself, which supplies the group and the level.
            const MergeItemPtr found = item.item();
            // An id that resolves to nothing ends the whole test, so none of the totals below are
            // compared then. The next lines read through the pointer.
            ASSERT_TRUE(found) << item.mergeItemSerializationId;
            // try_emplace inserts the start range {100, -1} only for a group not seen before and
            // otherwise returns the existing one. The start is inverted so that the first level
            // replaces both ends. This holds for levels from 0 to 99; a higher one would leave 100
            // as the minimum.
            auto& range = requiredLevels.try_emplace(found->groupId, 100, -1).first->second;
            // For the group planks, level 1 comes first and turns {100, -1} into {1, 1}; level 2
            // then gives {1, 2} and level 3 gives {1, 3}.
            range = {std::min(range.first, found->level), std::max(range.second, found->level)};
        }
        // Counts one prize per task, which is all there can be while the bound in the row-by-row
        // test holds.
        if (task->prizeItems().empty())
            ++withoutPrize;
        else
            ++prizes[task->prizeItems()[0].mergeItemSerializationId];
        ++coins[task->prizeCoins()];
    }
    // Follows from the histogram on the next line: 95 tasks with one item and 170 with two make 95
    // + 340 = 435.
    EXPECT_EQ(requirements, 435);
    EXPECT_EQ(byRequirementCount, (std::map<std::size_t, int>{{1, 95}, {2, 170}}));
    // The prize counts below add up to 216, and 216 + 49 = 265 tasks.
    EXPECT_EQ(withoutPrize, 49);
    // Map equality also fails on a key that is not listed, so a new kind of prize needs an entry
    // here.
    EXPECT_EQ(prizes, (std::map<std::string, int>{{"xp-item:0", 89},
                                                  {"xp-item:1", 27},
                                                  {"tools-gift-chest:0", 4},
                                                  {"pastry-gift-chest:0", 6},
                                                  {"clothes-gift-chest:0", 4},
                                                  {"furniture-gift-chest:0", 4},
                                                  {"toy-gift-chest:0", 4},
                                                  {"vegetables-gift-chest:0", 5},
                                                  {"chest-web-tools:0", 9},
                                                  {"chest-web-pastry:0", 20},
                                                  {"chest-web-clothes:0", 14},
                                                  {"chest-web-furniture:0", 4},
                                                  {"chest-web-toys:0", 13},
                                                  {"chest-web-vegetables:0", 13}}));
    // These counts add up to 265 as well. The single payout of 180 belongs to task.main.22.4.
    EXPECT_EQ(coins,
              (std::map<std::int32_t, int>{
                  {50, 49}, {70, 14}, {100, 40}, {110, 85}, {120, 36}, {150, 8}, {160, 13}, {170, 19}, {180, 1}}));
    using Range = std::pair<std::int32_t, std::int32_t>;
    // An end of a range can hang on a single task: tool reaches down to 1 only through
    // task.main.13.4, so changing that task would move it to 2.
    EXPECT_EQ(requiredLevels, (std::map<std::string, Range>{{"tool", {1, 7}},
                                                            {"paint", {1, 5}},
                                                            {"pastry", {2, 7}},
                                                            {"fastfood", {1, 5}},
                                                            {"clothes", {1, 6}},
                                                            {"vegetables", {1, 5}},
                                                            {"toy", {1, 5}},
                                                            {"furniture", {2, 6}},
                                                            {"planks", {1, 3}}}));
}

}  // namespace
}  // namespace bw
