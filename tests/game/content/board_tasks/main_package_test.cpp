/*
 * Compares the package "main" with two tables of expected content, then checks it again through
 * totals that do not use the tables. kChains and kTasks follow definition order and are matched by
 * position, the tasks being the chains' lists laid end to end. A content change therefore touches
 * a task row, perhaps its chain's task count, and the totals in the last test. The package is only
 * read, so the tests do not depend on each other's order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/content/board_tasks/tasks_list.h"
#include "game/content/catalogue/items_list.h"

namespace bw {
namespace {

// One expected chain, matched to the package by position and not by id. The order is not numeric:
// 0 and 1 are followed by 7, 15 and 21. The ids 0 to 33 each appear once, which makes 34 rows. A
// row in the wrong place makes the rows it displaces fail as well, so the first failure is the one
// to read.
struct ChainRow {
    // The same number sits inside the chain's task ids and in the requirements of other chains.
    // Renumbering chain 7, for example, would change "task.main.7.0" to "task.main.7.7" and the
    // required chains of 21, 16 and 8.
    std::int32_t chainId;
    // Also the label that failures are traced with, so it should tell the chains apart.
    const char* internalName;
    // Only chains 7 and 15 have a level gate, both at 2, and neither requires another chain. Chain
    // 0 has no gate of either kind. The remaining chains wait for at least one other chain and
    // have 0 here.
    std::int32_t minLevel;
    // Order counts, because whole vectors are compared: chain 16 must list {15, 7}, and {7, 15}
    // would fail. An empty list means that the chain has no requirement set at all. Each id named
    // here belongs to an earlier row, so the requirements cannot form a cycle, and keeping that
    // order makes it easy to see.
    std::vector<std::int32_t> requiredChains;
    // Has to agree with the number of kTasks rows for the chain. Indexes start at 0, so the 13
    // tasks of chain 1 end at "task.main.1.12". The counts of all rows add up to 265, the length
    // of kTasks.
    std::size_t tasks;
    // One hero stands for the whole chain, and each of its tasks is checked against it. It cannot
    // be read off the internal name: the three chains whose names begin with "mayor" expect
    // HeroTeacher.
    BoardTaskHero hero;
};

// The chains in definition order.
const std::vector<ChainRow> kChains = {
    {.chainId = 0,
     .internalName = "initial-chain",
     .minLevel = 0,
     .requiredChains = {},
     .tasks = 4,
     .hero = BoardTaskHero::HeroMain},
    {.chainId = 1,
     .internalName = "start/main-hero",
     .minLevel = 0,
     .requiredChains = {0},
     .tasks = 13,
     .hero = BoardTaskHero::HeroMain},
    {.chainId = 7,
     .internalName = "start/mom",
     .minLevel = 2,
     .requiredChains = {},
     .tasks = 8,
     .hero = BoardTaskHero::HeroMom},
    {.chainId = 15,
     .internalName = "cafe-mix-1",
     .minLevel = 2,
     .requiredChains = {},
     .tasks = 7,
     .hero = BoardTaskHero::HeroCafeWorker},
    {.chainId = 21,
     .internalName = "hair-salon-clothes-2",
     .minLevel = 0,
     .requiredChains = {7},
     .tasks = 8,
     .hero = BoardTaskHero::HeroHairSalon},
    {.chainId = 16,
     .internalName = "cafe-mix-2",
     .minLevel = 0,
     .requiredChains = {15, 7},
     .tasks = 7,
     .hero = BoardTaskHero::HeroCafeWorker},
    {.chainId = 8,
     .internalName = "mother-pastry-2",
     .minLevel = 0,
     .requiredChains = {7},
     .tasks = 8,
     .hero = BoardTaskHero::HeroMom},
    {.chainId = 14,
     .internalName = "cafe-vegs-3",
     .minLevel = 0,
     .requiredChains = {16},
     .tasks = 7,
     .hero = BoardTaskHero::HeroCafeWorker},
    {.chainId = 22,
     .internalName = "salon-tools-3",
     .minLevel = 0,
     .requiredChains = {1},
     .tasks = 8,
     .hero = BoardTaskHero::HeroHairSalon},
    {.chainId = 2,
     .internalName = "main-mix-3",
     .minLevel = 0,
     .requiredChains = {21, 16},
     .tasks = 7,
     .hero = BoardTaskHero::HeroMain},
    {.chainId = 9,
     .internalName = "mother-mix-3",
     .minLevel = 0,
     .requiredChains = {8},
     .tasks = 9,
     .hero = BoardTaskHero::HeroMom},
    {.chainId = 27,
     .internalName = "fair-toys-4",
     .minLevel = 0,
     .requiredChains = {2},
     .tasks = 7,
     .hero = BoardTaskHero::HeroFairSeller},
    {.chainId = 3,
     .internalName = "main-pastry-4",
     .minLevel = 0,
     .requiredChains = {14},
     .tasks = 7,
     .hero = BoardTaskHero::HeroMain},
    {.chainId = 10,
     .internalName = "mother-clothes-4",
     .minLevel = 0,
     .requiredChains = {22},
     .tasks = 7,
     .hero = BoardTaskHero::HeroMom},
    {.chainId = 17,
     .internalName = "cafe-mix-4",
     .minLevel = 0,
     .requiredChains = {9, 16},
     .tasks = 7,
     .hero = BoardTaskHero::HeroCafeWorker},
    {.chainId = 23,
     .internalName = "salon-mix-4",
     .minLevel = 0,
     .requiredChains = {2},
     .tasks = 6,
     .hero = BoardTaskHero::HeroHairSalon},
    {.chainId = 28,
     .internalName = "fair-tools-5",
     .minLevel = 0,
     .requiredChains = {10},
     .tasks = 7,
     .hero = BoardTaskHero::HeroFairSeller},
    {.chainId = 4,
     .internalName = "main-clothes-5",
     .minLevel = 0,
     .requiredChains = {27},
     .tasks = 7,
     .hero = BoardTaskHero::HeroMain},
    {.chainId = 24,
     .internalName = "salon-vegs-5",
     .minLevel = 0,
     .requiredChains = {3},
     .tasks = 8,
     .hero = BoardTaskHero::HeroHairSalon},
    {.chainId = 11,
     .internalName = "mother-mix-5",
     .minLevel = 0,
     .requiredChains = {17},
     .tasks = 9,
     .hero = BoardTaskHero::HeroMom},
    {.chainId = 18,
     .internalName = "cafe-mix-5",
     .minLevel = 0,
     .requiredChains = {23},
     .tasks = 9,
     .hero = BoardTaskHero::HeroCafeWorker},
    {.chainId = 31,
     .internalName = "mayor-furniture-6",
     .minLevel = 0,
     .requiredChains = {24},
     .tasks = 8,
     .hero = BoardTaskHero::HeroTeacher},
    {.chainId = 25,
     .internalName = "salon-pastry-6",
     .minLevel = 0,
     .requiredChains = {28},
     .tasks = 7,
     .hero = BoardTaskHero::HeroHairSalon},
    {.chainId = 19,
     .internalName = "cafe-toys-6",
     .minLevel = 0,
     .requiredChains = {4},
     .tasks = 7,
     .hero = BoardTaskHero::HeroCafeWorker},
    {.chainId = 5,
     .internalName = "main-mix-6",
     .minLevel = 0,
     .requiredChains = {11, 24},
     .tasks = 8,
     .hero = BoardTaskHero::HeroMain},
    {.chainId = 12,
     .internalName = "mother-mix-6",
     .minLevel = 0,
     .requiredChains = {18},
     .tasks = 8,
     .hero = BoardTaskHero::HeroMom},
    {.chainId = 29,
     .internalName = "fair-mix-6",
     .minLevel = 0,
     .requiredChains = {24},
     .tasks = 8,
     .hero = BoardTaskHero::HeroFairSeller},
    {.chainId = 6,
     .internalName = "main-tools-7",
     .minLevel = 0,
     .requiredChains = {25},
     .tasks = 10,
     .hero = BoardTaskHero::HeroMain},
    {.chainId = 30,
     .internalName = "fair-vegs-7",
     .minLevel = 0,
     .requiredChains = {19},
     .tasks = 9,
     .hero = BoardTaskHero::HeroFairSeller},
    {.chainId = 32,
     .internalName = "mayor-pastry-7",
     .minLevel = 0,
     .requiredChains = {31},
     .tasks = 8,
     .hero = BoardTaskHero::HeroTeacher},
    {.chainId = 13,
     .internalName = "mother-toys-7",
     .minLevel = 0,
     .requiredChains = {5},
     .tasks = 8,
     .hero = BoardTaskHero::HeroMom},
    {.chainId = 26,
     .internalName = "salon-mix-7",
     .minLevel = 0,
     .requiredChains = {12},
     .tasks = 8,
     .hero = BoardTaskHero::HeroHairSalon},
    {.chainId = 33,
     .internalName = "mayor-mix-7",
     .minLevel = 0,
     .requiredChains = {29},
     .tasks = 8,
     .hero = BoardTaskHero::HeroTeacher},
    {.chainId = 20,
     .internalName = "cafe-mix-7",
     .minLevel = 0,
     .requiredChains = {12},
     .tasks = 8,
     .hero = BoardTaskHero::HeroCafeWorker},
};

// One expected task, matched by its position in the flattened package. Rows of one chain stand
// together, and the blocks follow the order of kChains, so moving a chain there means moving its
// whole block here too. One missing row shifts all later ones, but the size check in the test
// stops before such a shift can flood the output.
struct TaskRow {
    // The id ends with the chain id and the task's zero-based index in that chain:
    // "task.main.16.4" is the fifth task of chain 16. Inserting a task in the middle of a chain
    // therefore renumbers the ones after it, and their rows have to follow.
    const char* taskId;
    // Serialize ids in the order the task asks for them, separated by blanks.
    const char* items;
    // What the task pays out, compared with prizeCoins(); it is not a cost. The values in the
    // table run from 50 to 180.
    std::int32_t coins;
    // Empty: no prize.
    const char* prize;
};

// Every task, chain by chain in definition order.
const std::vector<TaskRow> kTasks = {
    {.taskId = "task.main.0.0", .items = "tool:2", .coins = 50, .prize = ""},
    {.taskId = "task.main.0.1", .items = "paint:2", .coins = 100, .prize = "xp-item:1"},
    {.taskId = "task.main.0.2", .items = "tool:3", .coins = 50, .prize = ""},
    {.taskId = "task.main.0.3", .items = "tool:4", .coins = 100, .prize = "xp-item:1"},
    {.taskId = "task.main.1.0", .items = "tool:3", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.1.1", .items = "tool:4 paint:2", .coins = 170, .prize = ""},
    {.taskId = "task.main.1.2", .items = "tool:3", .coins = 50, .prize = "xp-item:1"},
    {.taskId = "task.main.1.3", .items = "paint:3", .coins = 150, .prize = "xp-item:1"},
    {.taskId = "task.main.1.4", .items = "tool:4 paint:2", .coins = 120, .prize = "xp-item:0"},
    {.taskId = "task.main.1.5", .items = "tool:3 tool:2", .coins = 50, .prize = "tools-gift-chest:0"},
    {.taskId = "task.main.1.6", .items = "paint:3", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.1.7", .items = "paint:1 tool:4", .coins = 110, .prize = ""},
    {.taskId = "task.main.1.8", .items = "tool:3 paint:2", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.1.9", .items = "tool:2 paint:3", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.1.10", .items = "tool:5", .coins = 100, .prize = ""},
    {.taskId = "task.main.1.11", .items = "tool:4 paint:3", .coins = 170, .prize = ""},
    {.taskId = "task.main.1.12", .items = "paint:2", .coins = 150, .prize = ""},
    {.taskId = "task.main.7.0", .items = "pastry:3", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.7.1", .items = "pastry:4", .coins = 50, .prize = "pastry-gift-chest:0"},
    {.taskId = "task.main.7.2", .items = "fastfood:3", .coins = 50, .prize = ""},
    {.taskId = "task.main.7.3", .items = "pastry:5", .coins = 100, .prize = "clothes-gift-chest:0"},
    {.taskId = "task.main.7.4", .items = "pastry:3 fastfood:1", .coins = 110, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.7.5", .items = "fastfood:3", .coins = 100, .prize = "xp-item:1"},
    {.taskId = "task.main.7.6", .items = "fastfood:1 pastry:3", .coins = 70, .prize = "clothes-gift-chest:0"},
    {.taskId = "task.main.7.7", .items = "fastfood:2", .coins = 50, .prize = ""},
    {.taskId = "task.main.15.0", .items = "tool:3 pastry:2", .coins = 70, .prize = "pastry-gift-chest:0"},
    {.taskId = "task.main.15.1", .items = "fastfood:2 paint:1", .coins = 110, .prize = ""},
    {.taskId = "task.main.15.2", .items = "fastfood:3 tool:5", .coins = 120, .prize = "xp-item:0"},
    {.taskId = "task.main.15.3", .items = "tool:5 pastry:3", .coins = 120, .prize = ""},
    {.taskId = "task.main.15.4", .items = "paint:3 pastry:4", .coins = 110, .prize = ""},
    {.taskId = "task.main.15.5", .items = "tool:5 fastfood:2", .coins = 110, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.15.6", .items = "tool:5 fastfood:1", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.21.0", .items = "clothes:2", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.21.1", .items = "clothes:3", .coins = 100, .prize = "chest-web-tools:0"},
    {.taskId = "task.main.21.2", .items = "clothes:4", .coins = 100, .prize = "xp-item:1"},
    {.taskId = "task.main.21.3", .items = "clothes:3 clothes:1", .coins = 110, .prize = "clothes-gift-chest:0"},
    {.taskId = "task.main.21.4", .items = "clothes:2 clothes:4", .coins = 120, .prize = ""},
    {.taskId = "task.main.21.5", .items = "clothes:5", .coins = 150, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.21.6", .items = "clothes:3", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.21.7", .items = "clothes:2", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.16.0", .items = "tool:3 clothes:2", .coins = 110, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.16.1", .items = "paint:3 fastfood:2", .coins = 110, .prize = ""},
    {.taskId = "task.main.16.2", .items = "pastry:3 tool:5", .coins = 110, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.16.3", .items = "fastfood:2 tool:4", .coins = 110, .prize = ""},
    {.taskId = "task.main.16.4", .items = "paint:3 clothes:5", .coins = 170, .prize = "vegetables-gift-chest:0"},
    {.taskId = "task.main.16.5", .items = "tool:4 clothes:2", .coins = 110, .prize = "vegetables-gift-chest:0"},
    {.taskId = "task.main.16.6", .items = "paint:3 pastry:3", .coins = 160, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.8.0", .items = "pastry:4", .coins = 50, .prize = "pastry-gift-chest:0"},
    {.taskId = "task.main.8.1", .items = "fastfood:3", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.8.2", .items = "fastfood:3 fastfood:2", .coins = 110, .prize = ""},
    {.taskId = "task.main.8.3", .items = "pastry:5 pastry:3", .coins = 160, .prize = "xp-item:0"},
    {.taskId = "task.main.8.4", .items = "fastfood:3", .coins = 100, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.8.5", .items = "pastry:5", .coins = 100, .prize = "xp-item:1"},
    {.taskId = "task.main.8.6", .items = "fastfood:4 pastry:4", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.8.7", .items = "pastry:5", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.14.0", .items = "vegetables:3", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.14.1", .items = "vegetables:4", .coins = 100, .prize = "vegetables-gift-chest:0"},
    {.taskId = "task.main.14.2", .items = "vegetables:5", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.14.3", .items = "vegetables:3", .coins = 50, .prize = "chest-web-vegetables:0"},
    {.taskId = "task.main.14.4", .items = "vegetables:2", .coins = 50, .prize = "chest-web-vegetables:0"},
    {.taskId = "task.main.14.5", .items = "vegetables:3 vegetables:5", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.14.6", .items = "vegetables:1 vegetables:4", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.22.0", .items = "tool:3", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.22.1", .items = "tool:5 paint:3", .coins = 170, .prize = ""},
    {.taskId = "task.main.22.2", .items = "tool:3", .coins = 50, .prize = "chest-web-tools:0"},
    {.taskId = "task.main.22.3", .items = "paint:2", .coins = 100, .prize = "xp-item:1"},
    {.taskId = "task.main.22.4", .items = "tool:6 paint:5", .coins = 180, .prize = "tools-gift-chest:0"},
    {.taskId = "task.main.22.5", .items = "tool:4", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.22.6", .items = "paint:2", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.22.7", .items = "tool:5", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.2.0", .items = "tool:4 vegetables:2", .coins = 110, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.2.1", .items = "paint:3 fastfood:3", .coins = 110, .prize = ""},
    {.taskId = "task.main.2.2", .items = "pastry:3 paint:4", .coins = 110, .prize = "chest-web-vegetables:0"},
    {.taskId = "task.main.2.3", .items = "vegetables:4 pastry:5", .coins = 120, .prize = "toy-gift-chest:0"},
    {.taskId = "task.main.2.4", .items = "paint:2 vegetables:4", .coins = 170, .prize = "chest-web-tools:0"},
    {.taskId = "task.main.2.5", .items = "tool:4 vegetables:2", .coins = 110, .prize = "toy-gift-chest:0"},
    {.taskId = "task.main.2.6", .items = "paint:3 pastry:3", .coins = 160, .prize = "xp-item:0"},
    {.taskId = "task.main.9.0", .items = "fastfood:2 clothes:4", .coins = 70, .prize = "xp-item:0"},
    {.taskId = "task.main.9.1", .items = "pastry:3 clothes:3", .coins = 110, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.9.2", .items = "fastfood:5 pastry:5", .coins = 160, .prize = "xp-item:0"},
    {.taskId = "task.main.9.3", .items = "fastfood:2 clothes:2", .coins = 70, .prize = "xp-item:0"},
    {.taskId = "task.main.9.4", .items = "pastry:4 fastfood:2", .coins = 110, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.9.5", .items = "fastfood:4 clothes:3", .coins = 160, .prize = "xp-item:0"},
    {.taskId = "task.main.9.6", .items = "fastfood:3 pastry:4", .coins = 120, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.9.7", .items = "pastry:4 clothes:4", .coins = 110, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.9.8", .items = "fastfood:2 clothes:3", .coins = 110, .prize = ""},
    {.taskId = "task.main.27.0", .items = "toy:2", .coins = 50, .prize = "xp-item:1"},
    {.taskId = "task.main.27.1", .items = "toy:3", .coins = 100, .prize = "chest-web-toys:0"},
    {.taskId = "task.main.27.2", .items = "toy:2", .coins = 50, .prize = "chest-web-toys:0"},
    {.taskId = "task.main.27.3", .items = "toy:3 toy:1", .coins = 110, .prize = ""},
    {.taskId = "task.main.27.4", .items = "toy:2", .coins = 50, .prize = "toy-gift-chest:0"},
    {.taskId = "task.main.27.5", .items = "toy:1 toy:2", .coins = 110, .prize = "chest-web-toys:0"},
    {.taskId = "task.main.27.6", .items = "toy:3", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.3.0", .items = "pastry:4", .coins = 50, .prize = "xp-item:1"},
    {.taskId = "task.main.3.1", .items = "fastfood:5", .coins = 150, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.3.2", .items = "pastry:5 fastfood:3", .coins = 120, .prize = "xp-item:0"},
    {.taskId = "task.main.3.3", .items = "fastfood:4", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.3.4", .items = "fastfood:3 pastry:4", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.3.5", .items = "fastfood:4 fastfood:2", .coins = 110, .prize = "pastry-gift-chest:0"},
    {.taskId = "task.main.3.6", .items = "pastry:4 fastfood:4", .coins = 120, .prize = "xp-item:0"},
    {.taskId = "task.main.10.0", .items = "clothes:3", .coins = 100, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.10.1", .items = "clothes:2 clothes:5", .coins = 160, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.10.2", .items = "clothes:4", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.10.3", .items = "clothes:3", .coins = 100, .prize = "xp-item:1"},
    {.taskId = "task.main.10.4", .items = "clothes:6", .coins = 150, .prize = "clothes-gift-chest:0"},
    {.taskId = "task.main.10.5", .items = "clothes:3", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.10.6", .items = "clothes:2", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.17.0", .items = "clothes:3 paint:3", .coins = 170, .prize = "chest-web-vegetables:0"},
    {.taskId = "task.main.17.1", .items = "tool:5 vegetables:3", .coins = 110, .prize = ""},
    {.taskId = "task.main.17.2", .items = "tool:2 clothes:4", .coins = 110, .prize = "chest-web-tools:0"},
    {.taskId = "task.main.17.3", .items = "vegetables:4 paint:2", .coins = 170, .prize = "xp-item:1"},
    {.taskId = "task.main.17.4", .items = "tool:4 vegetables:5", .coins = 110, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.17.5", .items = "paint:4 clothes:3", .coins = 170, .prize = ""},
    {.taskId = "task.main.17.6", .items = "vegetables:3 clothes:3", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.23.0", .items = "toy:3 paint:2", .coins = 120, .prize = "xp-item:0"},
    {.taskId = "task.main.23.1", .items = "pastry:4 tool:5", .coins = 120, .prize = "xp-item:0"},
    {.taskId = "task.main.23.2", .items = "fastfood:3 toy:2", .coins = 110, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.23.3", .items = "paint:5 fastfood:4", .coins = 170, .prize = ""},
    {.taskId = "task.main.23.4", .items = "toy:1 pastry:6", .coins = 170, .prize = "chest-web-toys:0"},
    {.taskId = "task.main.23.5", .items = "paint:2 toy:3", .coins = 110, .prize = ""},
    {.taskId = "task.main.28.0", .items = "tool:5 paint:3", .coins = 170, .prize = ""},
    {.taskId = "task.main.28.1", .items = "tool:3", .coins = 50, .prize = "chest-web-tools:0"},
    {.taskId = "task.main.28.2", .items = "paint:3", .coins = 100, .prize = "xp-item:1"},
    {.taskId = "task.main.28.3", .items = "tool:7 paint:5", .coins = 170, .prize = "tools-gift-chest:0"},
    {.taskId = "task.main.28.4", .items = "tool:4", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.28.5", .items = "paint:4", .coins = 150, .prize = "chest-web-tools:0"},
    {.taskId = "task.main.28.6", .items = "tool:3", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.4.0", .items = "clothes:2", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.4.1", .items = "clothes:3", .coins = 100, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.4.2", .items = "clothes:2 clothes:5", .coins = 160, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.4.3", .items = "clothes:4", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.4.4", .items = "clothes:6", .coins = 150, .prize = "xp-item:1"},
    {.taskId = "task.main.4.5", .items = "clothes:3 clothes:4", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.4.6", .items = "clothes:2", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.24.0", .items = "vegetables:3 vegetables:2", .coins = 70, .prize = "xp-item:0"},
    {.taskId = "task.main.24.1", .items = "vegetables:4", .coins = 100, .prize = "vegetables-gift-chest:0"},
    {.taskId = "task.main.24.2", .items = "vegetables:5 vegetables:1", .coins = 110, .prize = "furniture-gift-chest:0"},
    {.taskId = "task.main.24.3", .items = "vegetables:3", .coins = 50, .prize = "chest-web-vegetables:0"},
    {.taskId = "task.main.24.4", .items = "vegetables:4 vegetables:2", .coins = 110, .prize = "furniture-gift-chest:0"},
    {.taskId = "task.main.24.5", .items = "vegetables:2", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.24.6", .items = "vegetables:1", .coins = 50, .prize = "furniture-gift-chest:0"},
    {.taskId = "task.main.24.7", .items = "vegetables:1 vegetables:4", .coins = 110, .prize = ""},
    {.taskId = "task.main.11.0", .items = "toy:2 vegetables:3", .coins = 70, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.11.1", .items = "vegetables:4 pastry:4", .coins = 110, .prize = ""},
    {.taskId = "task.main.11.2", .items = "fastfood:4 toy:2", .coins = 120, .prize = "xp-item:1"},
    {.taskId = "task.main.11.3", .items = "toy:3 vegetables:3", .coins = 110, .prize = "chest-web-toys:0"},
    {.taskId = "task.main.11.4", .items = "pastry:3 vegetables:5", .coins = 110, .prize = "chest-web-vegetables:0"},
    {.taskId = "task.main.11.5", .items = "toy:3 pastry:5", .coins = 120, .prize = "chest-web-toys:0"},
    {.taskId = "task.main.11.6", .items = "fastfood:4 vegetables:4", .coins = 120, .prize = "chest-web-vegetables:0"},
    {.taskId = "task.main.11.7", .items = "toy:2 vegetables:3", .coins = 70, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.11.8", .items = "fastfood:3 toy:2", .coins = 120, .prize = "xp-item:0"},
    {.taskId = "task.main.18.0", .items = "clothes:4 toy:1", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.18.1", .items = "tool:4 toy:4", .coins = 120, .prize = "chest-web-toys:0"},
    {.taskId = "task.main.18.2", .items = "clothes:3 paint:4", .coins = 170, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.18.3", .items = "tool:5 toy:3", .coins = 120, .prize = ""},
    {.taskId = "task.main.18.4", .items = "paint:5 clothes:4", .coins = 110, .prize = "chest-web-tools:0"},
    {.taskId = "task.main.18.5", .items = "tool:4 toy:4", .coins = 120, .prize = "chest-web-toys:0"},
    {.taskId = "task.main.18.6", .items = "paint:3 toy:1", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.18.7", .items = "paint:2 clothes:3", .coins = 120, .prize = ""},
    {.taskId = "task.main.18.8", .items = "toy:3 clothes:3", .coins = 120, .prize = "xp-item:0"},
    {.taskId = "task.main.31.0", .items = "furniture:3", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.31.1", .items = "planks:1", .coins = 50, .prize = ""},
    {.taskId = "task.main.31.2", .items = "furniture:4 planks:2", .coins = 110, .prize = "chest-web-furniture:0"},
    {.taskId = "task.main.31.3", .items = "furniture:2 furniture:3", .coins = 70, .prize = "xp-item:0"},
    {.taskId = "task.main.31.4", .items = "furniture:4", .coins = 50, .prize = "furniture-gift-chest:0"},
    {.taskId = "task.main.31.5", .items = "planks:2 furniture:5", .coins = 120, .prize = "chest-web-furniture:0"},
    {.taskId = "task.main.31.6", .items = "furniture:3 furniture:6", .coins = 110, .prize = ""},
    {.taskId = "task.main.31.7", .items = "planks:3", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.25.0", .items = "pastry:4", .coins = 100, .prize = "xp-item:1"},
    {.taskId = "task.main.25.1", .items = "fastfood:3", .coins = 100, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.25.2", .items = "pastry:4 pastry:2", .coins = 110, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.25.3", .items = "fastfood:2", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.25.4", .items = "fastfood:1 pastry:5", .coins = 110, .prize = "pastry-gift-chest:0"},
    {.taskId = "task.main.25.5", .items = "fastfood:3 fastfood:1", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.25.6", .items = "pastry:4 fastfood:4", .coins = 120, .prize = "xp-item:0"},
    {.taskId = "task.main.19.0", .items = "toy:2", .coins = 50, .prize = "xp-item:1"},
    {.taskId = "task.main.19.1", .items = "toy:1", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.19.2", .items = "toy:4 toy:2", .coins = 110, .prize = "chest-web-toys:0"},
    {.taskId = "task.main.19.3", .items = "toy:3", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.19.4", .items = "toy:2", .coins = 50, .prize = "toy-gift-chest:0"},
    {.taskId = "task.main.19.5", .items = "toy:1 toy:4", .coins = 110, .prize = "chest-web-toys:0"},
    {.taskId = "task.main.19.6", .items = "toy:3", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.5.0", .items = "toy:1 paint:3", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.5.1", .items = "furniture:2 tool:5", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.5.2", .items = "planks:2 toy:3", .coins = 120, .prize = "chest-web-furniture:0"},
    {.taskId = "task.main.5.3", .items = "furniture:3 tool:4", .coins = 110, .prize = "xp-item:1"},
    {.taskId = "task.main.5.4", .items = "paint:4 planks:1", .coins = 160, .prize = ""},
    {.taskId = "task.main.5.5", .items = "toy:2 furniture:4", .coins = 110, .prize = "chest-web-toys:0"},
    {.taskId = "task.main.5.6", .items = "tool:3 planks:2", .coins = 110, .prize = ""},
    {.taskId = "task.main.5.7", .items = "paint:2 toy:4", .coins = 110, .prize = ""},
    {.taskId = "task.main.12.0", .items = "clothes:3 vegetables:3", .coins = 110, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.12.1", .items = "vegetables:4 pastry:4", .coins = 110, .prize = ""},
    {.taskId = "task.main.12.2", .items = "fastfood:3 clothes:4", .coins = 120, .prize = "xp-item:1"},
    {.taskId = "task.main.12.3", .items = "pastry:3 vegetables:5", .coins = 110, .prize = "chest-web-vegetables:0"},
    {.taskId = "task.main.12.4", .items = "fastfood:2 vegetables:2", .coins = 70, .prize = ""},
    {.taskId = "task.main.12.5", .items = "clothes:5 vegetables:5", .coins = 170, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.12.6", .items = "pastry:4 vegetables:3", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.12.7", .items = "fastfood:3 pastry:5", .coins = 120, .prize = "xp-item:0"},
    {.taskId = "task.main.29.0", .items = "tool:4 vegetables:3", .coins = 110, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.29.1", .items = "toy:2 pastry:3", .coins = 70, .prize = ""},
    {.taskId = "task.main.29.2", .items = "fastfood:3 planks:1", .coins = 110, .prize = "xp-item:1"},
    {.taskId = "task.main.29.3", .items = "paint:3 vegetables:5", .coins = 170, .prize = "chest-web-vegetables:0"},
    {.taskId = "task.main.29.4", .items = "clothes:4 planks:2", .coins = 120, .prize = ""},
    {.taskId = "task.main.29.5", .items = "furniture:5 tool:5", .coins = 120, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.29.6", .items = "pastry:4 vegetables:3", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.29.7", .items = "fastfood:3 toy:2", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.6.0", .items = "tool:3", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.6.1", .items = "tool:4 paint:3", .coins = 170, .prize = ""},
    {.taskId = "task.main.6.2", .items = "tool:3", .coins = 50, .prize = "xp-item:1"},
    {.taskId = "task.main.6.3", .items = "paint:4", .coins = 100, .prize = "xp-item:1"},
    {.taskId = "task.main.6.4", .items = "tool:7 paint:5", .coins = 170, .prize = "tools-gift-chest:0"},
    {.taskId = "task.main.6.5", .items = "paint:3", .coins = 50, .prize = ""},
    {.taskId = "task.main.6.6", .items = "paint:4 tool:5", .coins = 120, .prize = "chest-web-tools:0"},
    {.taskId = "task.main.6.7", .items = "paint:3 tool:6", .coins = 160, .prize = ""},
    {.taskId = "task.main.6.8", .items = "tool:3 paint:2", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.6.9", .items = "paint:3", .coins = 150, .prize = "xp-item:0"},
    {.taskId = "task.main.30.0", .items = "vegetables:4 vegetables:2", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.30.1", .items = "vegetables:5", .coins = 100, .prize = "vegetables-gift-chest:0"},
    {.taskId = "task.main.30.2", .items = "vegetables:2 vegetables:3", .coins = 70, .prize = "xp-item:0"},
    {.taskId = "task.main.30.3", .items = "vegetables:4", .coins = 100, .prize = "chest-web-vegetables:0"},
    {.taskId = "task.main.30.4", .items = "vegetables:3", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.30.5", .items = "vegetables:2", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.30.6", .items = "vegetables:3 vegetables:5", .coins = 110, .prize = "chest-web-vegetables:0"},
    {.taskId = "task.main.30.7", .items = "vegetables:1", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.30.8", .items = "vegetables:1 vegetables:4", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.32.0", .items = "pastry:4", .coins = 100, .prize = "xp-item:1"},
    {.taskId = "task.main.32.1", .items = "fastfood:3", .coins = 100, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.32.2", .items = "pastry:6 fastfood:3", .coins = 170, .prize = "xp-item:0"},
    {.taskId = "task.main.32.3", .items = "pastry:4 pastry:2", .coins = 110, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.32.4", .items = "fastfood:2", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.32.5", .items = "fastfood:1 pastry:7", .coins = 160, .prize = "pastry-gift-chest:0"},
    {.taskId = "task.main.32.6", .items = "fastfood:3 fastfood:1", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.32.7", .items = "pastry:5 fastfood:4", .coins = 120, .prize = "xp-item:0"},
    {.taskId = "task.main.13.0", .items = "toy:2", .coins = 50, .prize = "xp-item:1"},
    {.taskId = "task.main.13.1", .items = "toy:3", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.13.2", .items = "toy:4 toy:1", .coins = 110, .prize = "chest-web-toys:0"},
    {.taskId = "task.main.13.3", .items = "toy:2", .coins = 50, .prize = "xp-item:0"},
    {.taskId = "task.main.13.4", .items = "toy:3 tool:1", .coins = 110, .prize = ""},
    {.taskId = "task.main.13.5", .items = "toy:1 toy:5", .coins = 160, .prize = "chest-web-toys:0"},
    {.taskId = "task.main.13.6", .items = "toy:2 toy:1", .coins = 70, .prize = "xp-item:0"},
    {.taskId = "task.main.13.7", .items = "toy:4", .coins = 100, .prize = "xp-item:0"},
    {.taskId = "task.main.26.0", .items = "clothes:4 planks:1", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.26.1", .items = "furniture:4 pastry:5", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.26.2", .items = "fastfood:2 clothes:5", .coins = 160, .prize = "chest-web-furniture:0"},
    {.taskId = "task.main.26.3", .items = "furniture:4 pastry:4", .coins = 110, .prize = "xp-item:1"},
    {.taskId = "task.main.26.4", .items = "fastfood:3 planks:1", .coins = 110, .prize = ""},
    {.taskId = "task.main.26.5", .items = "clothes:4 furniture:5", .coins = 120, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.26.6", .items = "pastry:3 planks:2", .coins = 110, .prize = ""},
    {.taskId = "task.main.26.7", .items = "fastfood:1 clothes:3", .coins = 110, .prize = ""},
    {.taskId = "task.main.33.0", .items = "tool:4 clothes:4", .coins = 120, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.33.1", .items = "toy:2 pastry:3", .coins = 70, .prize = ""},
    {.taskId = "task.main.33.2", .items = "fastfood:3 furniture:4", .coins = 110, .prize = "xp-item:1"},
    {.taskId = "task.main.33.3", .items = "tool:5 vegetables:5", .coins = 120, .prize = "chest-web-vegetables:0"},
    {.taskId = "task.main.33.4", .items = "paint:4 planks:2", .coins = 170, .prize = ""},
    {.taskId = "task.main.33.5", .items = "furniture:5 tool:5", .coins = 120, .prize = "chest-web-clothes:0"},
    {.taskId = "task.main.33.6", .items = "pastry:4 vegetables:3", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.33.7", .items = "fastfood:3 toy:2", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.20.0", .items = "tool:4 clothes:4", .coins = 120, .prize = "chest-web-tools:0"},
    {.taskId = "task.main.20.1", .items = "toy:2 pastry:3", .coins = 70, .prize = ""},
    {.taskId = "task.main.20.2", .items = "fastfood:3 clothes:4", .coins = 120, .prize = "xp-item:1"},
    {.taskId = "task.main.20.3", .items = "tool:5 vegetables:5", .coins = 120, .prize = "chest-web-vegetables:0"},
    {.taskId = "task.main.20.4", .items = "paint:4 fastfood:2", .coins = 160, .prize = ""},
    {.taskId = "task.main.20.5", .items = "toy:3 tool:5", .coins = 120, .prize = "chest-web-pastry:0"},
    {.taskId = "task.main.20.6", .items = "pastry:4 vegetables:3", .coins = 110, .prize = "xp-item:0"},
    {.taskId = "task.main.20.7", .items = "fastfood:3 toy:2", .coins = 110, .prize = "xp-item:0"},
};

// Writes a task's requirements in the notation of TaskRow::items, so that one string comparison
// covers the ids, their number and their order. A task with no requirements gives an empty string.
std::string itemsOf(const LevelTask& task) {
    std::string items;
    for (const MergeItemQuantity& item : task.mergeItems()) {
        // The joined text has no place for a quantity, so an amount other than 1 would go unseen
        // without this check. The failure does not stop the loop, and the caller still gets the
        // full string to compare. The task id is added because the helper sets no trace.
        EXPECT_EQ(item.amount, 1) << task.taskId();
        // The blank goes before each id except the first: "tool:4" is stored as it is, then "
        // paint:2" is appended, giving "tool:4 paint:2". The parentheses matter, because + binds
        // tighter than the conditional; without them the first id would be dropped and an empty
        // string appended in its place.
        items += (items.empty() ? "" : " ") + item.mergeItemSerializationId;
    }
    return items;
}

// Lays the chains' tasks end to end, which is what lets kTasks be compared by plain index. Chain 0
// fills positions 0 to 3, chain 1 positions 4 to 16, and chain 7 positions 17 to 24. The vector
// holds copies of the pointers, so it refers to the package's own task objects.
std::vector<LevelTaskPtr> allTasks(const TasksPackage& package) {
    std::vector<LevelTaskPtr> tasks;
    // Follows chains() as it stands, with no sorting by id. Sorting here would put chain 2
    // straight after chain 1, while kTasks continues with chain 7.
    for (const TasksChainPtr& chain : package.chains())
        tasks.insert(tasks.end(), chain->tasks.begin(), chain->tasks.end());
    return tasks;
}

// GoogleTest creates a new fixture object for each test, and each one fetches the package again
// through the list.
class MainPackageTest : public ::testing::Test {
protected:
    MainPackageTest() { ItemsList::Instance(); }

    // Held for the whole test, so the chain and task references taken in the test bodies have an
    // owner behind them.
    TasksPackagePtr package = TasksList::getPackage();
};

// Checks each chain's identity, gates, size and hero, but not what its tasks ask or pay. The loop
// goes through chains() by position; the lines after it use findChain() and chainLength(), which
// take an id.
TEST_F(MainPackageTest, ChainsAreDefinedInTheirOrderWithTheirGates) {
    EXPECT_EQ(package->tasksId(), "main");
    // Fatal on purpose: the loop indexes the package with positions from kChains, and a shorter
    // package would be read past its end.
    ASSERT_EQ(package->chains().size(), kChains.size());
    for (std::size_t i = 0; i < kChains.size(); ++i) {
        const ChainRow& row = kChains[i];
        const TasksChain& chain = *package->chains()[i];
        // Adds the chain's name to any failure up to the end of this iteration. The expectations
        // below have no message of their own except the one on the hero, so without the trace a
        // wrong level would not say which chain it belongs to.
        SCOPED_TRACE(row.internalName);
        EXPECT_EQ(chain.chainId, row.chainId);
        EXPECT_EQ(chain.internalName, row.internalName);
        EXPECT_EQ(chain.minExperienceLevel, row.minLevel);
        // The requirement is optional in the package but a plain vector in the row, so an unset
        // value is read as an empty list before comparing. That makes unset and set-but-empty look
        // the same here.
        EXPECT_EQ(chain.requiresChains.value_or(std::vector<std::int32_t>{}), row.requiredChains);
        // Separates the two cases that the line above merges. Chain 7 has an empty row, so its
        // optional must be unset; an empty list stored in it would pass the comparison above and
        // fail here. Chain 16 has two ids in its row, so its optional must hold a value.
        EXPECT_EQ(chain.requiresChains.has_value(), !row.requiredChains.empty());
        // ChainRow has no column for map tasks because no chain of this package is gated by them.
        // Adding such a gate to the content would need a new column as well as a change to this
        // line.
        EXPECT_FALSE(chain.requiresMapTasks.has_value());
        EXPECT_EQ(chain.tasks.size(), row.tasks);
        // The trace names only the chain, so the task id is added to show which of its tasks has
        // the wrong hero.
        for (const LevelTaskPtr& task : chain.tasks) EXPECT_EQ(task->hero(), row.hero) << task->taskId();
    }
    // Repeats the start of the order without using the table, so reordering kChains and the
    // package together still fails here. The seven ids include the places where the order departs
    // from the numbers: 7 after 1, then 21 before 16. Indexing is within bounds because the size
    // has already been matched with the 34 rows.
    const std::vector<std::int32_t> firstIds = {0, 1, 7, 15, 21, 16, 8};
    for (std::size_t i = 0; i < firstIds.size(); ++i) EXPECT_EQ(package->chains()[i]->chainId, firstIds[i]);
    // chainLength() takes an id. Ids 0 and 1 happen to equal their positions, but the numbers are
    // chain lengths: 4 and 13 tasks.
    EXPECT_EQ(package->chainLength(0), 4);
    EXPECT_EQ(package->chainLength(1), 13);
    // Shows that the lookup goes by id: chain 6 stands at position 27, while position 6 holds
    // chain 8. With 10 tasks its last index is 9, and chain 23 with 6 tasks ends at 5.
    EXPECT_EQ(package->findChain(6)->tasks.back()->taskId(), "task.main.6.9");
    EXPECT_EQ(package->findChain(23)->tasks.back()->taskId(), "task.main.23.5");
}

// Goes through the flattened package and kTasks side by side. The id is compared first, so when
// the two lists have slipped against each other the id mismatch is reported ahead of the
// differences in items, coins and prize that follow from it.
TEST_F(MainPackageTest, EveryTaskAsksPaysAndGivesWhatTheListSays) {
    const std::vector<LevelTaskPtr> tasks = allTasks(*package);
    // Fatal, because the loop below uses row indexes on the task vector. It also catches tasks
    // added at the end of the last chain, which the loop would never reach.
    ASSERT_EQ(tasks.size(), kTasks.size());
    for (std::size_t i = 0; i < kTasks.size(); ++i) {
        const TaskRow& row = kTasks[i];
        const LevelTask& task = *tasks[i];
        EXPECT_EQ(task.taskId(), row.taskId);
        // The order of the items is part of the expectation: "tool:3 tool:2" for "task.main.1.5"
        // would not match "tool:2 tool:3". The analytics name lists the items in the same order,
        // so swapping two requirements changes that too.
        EXPECT_EQ(itemsOf(task), row.items) << row.taskId;
        EXPECT_EQ(task.prizeCoins(), row.coins) << row.taskId;
        // Turns a missing prize into the empty string used by the row, and reads element 0 only
        // when there is one. "task.main.0.0" gives "" and "task.main.0.1" gives "xp-item:1". A
        // prize that appears where the row has none fails the comparison and shows its id.
        const std::string prize = task.prizeItems().empty() ? "" : task.prizeItems()[0].mergeItemSerializationId;
        EXPECT_EQ(prize, row.prize) << row.taskId;
        // Only the first prize is compared above, so a second one would otherwise pass unnoticed.
        // An empty list is allowed, since many tasks give coins alone.
        EXPECT_LE(task.prizeItems().size(), 1u);
    }
}

// Spells out a few tasks found by chain and index, mainly for their analytics names, which the big
// table does not hold. The rows cover one and two items, chain ids of one and two digits, and four
// different heroes.
TEST_F(MainPackageTest, TheTellingRowsNameTheirHeroes) {
    const struct {
        std::int32_t chainId;
        // Zero-based within the chain, as in the task id: chain 1 with index 5 is its sixth task,
        // "task.main.1.5".
        std::int32_t index;
        BoardTaskHero hero;
        // The task id followed by a dash and the item id for each requirement. "task.main.1.5"
        // asks for tool:3 and tool:2, which gives "task.main.1.5-tool:3-tool:2". One item leaves a
        // single dash, as in the first row. Changing a task's items thus changes its analytics
        // name even though its id stays the same.
        const char* analyticsName;
    } rows[] = {
        {.chainId = 0, .index = 0, .hero = BoardTaskHero::HeroMain, .analyticsName = "task.main.0.0-tool:2"},
        {.chainId = 1, .index = 5, .hero = BoardTaskHero::HeroMain, .analyticsName = "task.main.1.5-tool:3-tool:2"},
        {.chainId = 7,
         .index = 4,
         .hero = BoardTaskHero::HeroMom,
         .analyticsName = "task.main.7.4-pastry:3-fastfood:1"},
        {.chainId = 16,
         .index = 0,
         .hero = BoardTaskHero::HeroCafeWorker,
         .analyticsName = "task.main.16.0-tool:3-clothes:2"},
        {.chainId = 31, .index = 0, .hero = BoardTaskHero::HeroTeacher, .analyticsName = "task.main.31.0-furniture:3"},
    };
    for (const auto& row : rows) {
        const LevelTaskPtr task = package->findChain(row.chainId)->getTask(row.index);
        // getTask() returns null for an index outside the chain, so a shortened chain stops the
        // test here and not at the dereference below.
        ASSERT_TRUE(task);
        EXPECT_EQ(task->hero(), row.hero) << row.analyticsName;
        EXPECT_EQ(task->analyticsName(), row.analyticsName);
    }
}

// Counts the finished package without looking at kChains or kTasks. If the content and its table
// row are changed together, the table tests pass and these totals still have to be updated. The
// totals also support each other: the item-count, prize and coin histograms each have to account
// for the same 265 tasks.
TEST_F(MainPackageTest, CountsAndHistogramsMatchTheShippedContent) {
    // Number of tasks for each number of required items. The maps here gain a key only when a
    // value occurs, so a task with three items would add a key 3 and break the equality below.
    std::map<std::size_t, int> byRequirementCount;
    std::map<std::string, int> prizes;
    std::map<std::int32_t, int> coins;
    // The lowest and highest level asked for in each item group, in that order.
    std::map<std::string, std::pair<std::int32_t, std::int32_t>> requiredLevels;
    int requirements = 0;
    int withoutPrize = 0;
    for (const LevelTaskPtr& task : allTasks(*package)) {
        const auto& items = task->mergeItems();
        ++byRequirementCount[items.size()];
        requirements += static_cast<int>(items.size());
        if (items.size() == 2) {
            // Checked only for pairs, so a single requirement is not indexed beyond its end. Two
            // levels of one group are fine, as in "clothes:3 clothes:1"; the same item listed
            // twice is not.
            EXPECT_NE(items[0], items[1]) << task->taskId() << " asks the same item twice";
        }
        for (const MergeItemQuantity& item : items) {
            // Looks up the item behind the id, so this loop also proves that each required id
            // names an existing item. The group and level come from that item and are not cut out
            // of the id text.
            const MergeItemPtr found = item.item();
            // Has to be fatal, because the pointer is dereferenced next. It ends the whole test,
            // so after such a failure none of the totals below are checked.
            ASSERT_TRUE(found) << item.mergeItemSerializationId;
            // try_emplace inserts the starting pair only for a group not seen before and otherwise
            // leaves the stored range alone. The start is reversed, 100 as the minimum and -1 as
            // the maximum, so the first item replaces both ends. This works while levels lie
            // between those numbers. The reference points into the map, so the assignment below
            // updates the stored pair.
            auto& range = requiredLevels.try_emplace(found->groupId, 100, -1).first->second;
            // For the group "tool", the first tasks ask for tool:2, tool:3 and tool:4, and the
            // range grows from {2, 2} to {2, 3} to {2, 4}. Both new ends are computed before the
            // pair is assigned, so the minimum and the maximum are taken from the old range.
            range = {std::min(range.first, found->level), std::max(range.second, found->level)};
        }
        // Each task takes exactly one branch, so withoutPrize and the prize counts together equal
        // the number of tasks. Only the first prize is counted, which is enough because the table
        // test allows at most one.
        if (task->prizeItems().empty())
            ++withoutPrize;
        else
            ++prizes[task->prizeItems()[0].mergeItemSerializationId];
        ++coins[task->prizeCoins()];
    }
    // Follows from the histogram on the next line: 95 tasks with one item and 170 with two give 95
    // + 2 * 170 = 435. If only one of the two expectations fails, the expected numbers themselves
    // disagree.
    EXPECT_EQ(requirements, 435);
    // 95 and 170 add up to the 265 tasks. The map is put in parentheses because the preprocessor
    // would otherwise take the commas between the braces as separators of macro arguments.
    EXPECT_EQ(byRequirementCount, (std::map<std::size_t, int>{{1, 95}, {2, 170}}));
    // The 49 tasks without a prize and the 216 counted below make 265. Giving one of them a prize
    // lowers this number and raises a count in the map.
    EXPECT_EQ(withoutPrize, 49);
    // Compares keys as well as counts, so a new kind of prize fails even if the total stays the
    // same. The two xp items make up 116 of the 216 prizes, the gift chests 27 and the web chests
    // 73. Replacing one prize by another changes two entries here.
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
    // The counts add up to 265, since each task adds one entry even when it has no prize. The
    // single 180 is "task.main.22.4", so changing that task's coins removes the key altogether and
    // a 0 left in its place would not match.
    EXPECT_EQ(coins,
              (std::map<std::int32_t, int>{
                  {50, 49}, {70, 14}, {100, 40}, {110, 85}, {120, 36}, {150, 8}, {160, 13}, {170, 19}, {180, 1}}));
    using Range = std::pair<std::int32_t, std::int32_t>;
    // A range can hang on a single task: the lower end for "tool" comes from tool:1 in
    // "task.main.13.4", and the upper end for "pastry" from pastry:7 in "task.main.32.5". Changing
    // such a task moves the range, while most edits leave it as it is. Only the two ends are
    // recorded, so a level missing in between is not noticed. "pastry" and "furniture" start at 2
    // because no task asks for their level 1.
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
