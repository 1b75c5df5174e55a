/*
 * Defines the chains of one board task package through builder calls: who orders, which items, for
 * how many coins, with which prize item, and what opens each chain. The chains form a graph: one
 * has no gate, two wait for level 2, and the others wait for one or two finished chains. None uses
 * the map task gate. Progress is stored as a chain id and a task count, so the chain ids and the
 * order of tasks inside a chain are tied to saved data.
 */
#include "game/content/board_tasks/tasks_list.h"

namespace bw {

// Runs inside build(). Each requiresItem and prize call looks its item up in the catalogue at
// once, so the catalogue must be filled before. requiresChains stores ids without checking that
// they are defined, so removing a chain also means removing its id from the lists that name it. A
// stored count is an index: if a task is inserted at index 2, a player with a count of 5 gets the
// task that used to be at index 4, already done, once more.
void TasksList::buildTasks() {
    using enum BoardTaskHero;
    // The only chain without a gate, so it is open to a player with no progress. Its four tasks
    // pay 300 coins in all. A stored count of 4 reaches the chain's length, normalizeTasks then
    // moves the chain to completedChains, and MAIN_TOOLS_CHAIN_1 has what it waits for.
    chain(INITIAL_CHAIN, "initial-chain")
        .tasks({
            task(HeroMain).coins(50).requiresItem("tool", 2),
            task(HeroMain).coins(100).requiresItem("paint", 2).prize("xp-item", 1),
            task(HeroMain).coins(50).requiresItem("tool", 3),
            task(HeroMain).coins(100).requiresItem("tool", 4).prize("xp-item", 1),
        });
    // The longest chain: 13 tasks, indexes 0 to 12, for 1380 coins. SALON_TOOLS_CHAIN_3 waits for
    // all of it, so a count of 12 still keeps that chain closed. The last three tasks give no
    // prize item. The line from INITIAL_CHAIN through here to MAIN_TOOLS_CHAIN_7 contains no level
    // gate.
    chain(MAIN_TOOLS_CHAIN_1, "start/main-hero")
        .requiresChains({INITIAL_CHAIN})
        .tasks({
            task(HeroMain).coins(50).requiresItem("tool", 3).prize("xp-item", 0),
            task(HeroMain).coins(170).requiresItem("tool", 4).requiresItem("paint", 2),
            task(HeroMain).coins(50).requiresItem("tool", 3).prize("xp-item", 1),
            task(HeroMain).coins(150).requiresItem("paint", 3).prize("xp-item", 1),
            task(HeroMain).coins(120).requiresItem("tool", 4).requiresItem("paint", 2).prize("xp-item", 0),
            task(HeroMain).coins(50).requiresItem("tool", 3).requiresItem("tool", 2).prize("tools-gift-chest", 0),
            task(HeroMain).coins(50).requiresItem("paint", 3).prize("xp-item", 0),
            task(HeroMain).coins(110).requiresItem("paint", 1).requiresItem("tool", 4),
            task(HeroMain).coins(110).requiresItem("tool", 3).requiresItem("paint", 2).prize("xp-item", 0),
            task(HeroMain).coins(100).requiresItem("tool", 2).requiresItem("paint", 3).prize("xp-item", 0),
            task(HeroMain).coins(100).requiresItem("tool", 5),
            task(HeroMain).coins(170).requiresItem("tool", 4).requiresItem("paint", 3),
            task(HeroMain).coins(150).requiresItem("paint", 2),
        });
    // One of the two chains gated by level instead of by other chains. SALON_CLOTHES_CHAIN_2,
    // CAFE_MIX_CHAIN_2 and MOTHER_PASTRY_CHAIN_2 name it directly, so a higher level here would
    // delay those three as well. Its eight tasks pay 580 coins; indexes 2 and 7 give no prize
    // item.
    chain(MOTHER_PASTRY_CHAIN_1, "start/mom")
        .requiresLevel(2)
        .tasks({
            task(HeroMom).coins(50).requiresItem("pastry", 3).prize("xp-item", 0),
            task(HeroMom).coins(50).requiresItem("pastry", 4).prize("pastry-gift-chest", 0),
            task(HeroMom).coins(50).requiresItem("fastfood", 3),
            task(HeroMom).coins(100).requiresItem("pastry", 5).prize("clothes-gift-chest", 0),
            task(HeroMom).coins(110).requiresItem("pastry", 3).requiresItem("fastfood", 1).prize("chest-web-pastry", 0),
            task(HeroMom).coins(100).requiresItem("fastfood", 3).prize("xp-item", 1),
            task(HeroMom)
                .coins(70)
                .requiresItem("fastfood", 1)
                .requiresItem("pastry", 3)
                .prize("clothes-gift-chest", 0),
            task(HeroMom).coins(50).requiresItem("fastfood", 2),
        });
    // The other chain with a level gate. It names no chain, so from level 2 on it can run beside
    // MOTHER_PASTRY_CHAIN_1, and CAFE_MIX_CHAIN_2 needs both. Each of the seven tasks orders two
    // items, and tool 5 is in four of them, at indexes 2, 3, 5 and 6. Together they pay 750 coins.
    chain(CAFE_MIX_CHAIN_1, "cafe-mix-1")
        .requiresLevel(2)
        .tasks({
            task(HeroCafeWorker)
                .coins(70)
                .requiresItem("tool", 3)
                .requiresItem("pastry", 2)
                .prize("pastry-gift-chest", 0),
            task(HeroCafeWorker).coins(110).requiresItem("fastfood", 2).requiresItem("paint", 1),
            task(HeroCafeWorker).coins(120).requiresItem("fastfood", 3).requiresItem("tool", 5).prize("xp-item", 0),
            task(HeroCafeWorker).coins(120).requiresItem("tool", 5).requiresItem("pastry", 3),
            task(HeroCafeWorker).coins(110).requiresItem("paint", 3).requiresItem("pastry", 4),
            task(HeroCafeWorker)
                .coins(110)
                .requiresItem("tool", 5)
                .requiresItem("fastfood", 2)
                .prize("chest-web-pastry", 0),
            task(HeroCafeWorker).coins(110).requiresItem("tool", 5).requiresItem("fastfood", 1).prize("xp-item", 0),
        });
    // Orders nothing but clothes. Two levels of one group in a task, as clothes 3 and clothes 1 at
    // index 3, are two entries of quantity 1, so each level needs its own item. The eight tasks
    // pay 780 coins. MAIN_MIX_CHAIN_3 waits for this chain together with CAFE_MIX_CHAIN_2.
    chain(SALON_CLOTHES_CHAIN_2, "hair-salon-clothes-2")
        .requiresChains({MOTHER_PASTRY_CHAIN_1})
        .tasks({
            task(HeroHairSalon).coins(50).requiresItem("clothes", 2).prize("xp-item", 0),
            task(HeroHairSalon).coins(100).requiresItem("clothes", 3).prize("chest-web-tools", 0),
            task(HeroHairSalon).coins(100).requiresItem("clothes", 4).prize("xp-item", 1),
            task(HeroHairSalon)
                .coins(110)
                .requiresItem("clothes", 3)
                .requiresItem("clothes", 1)
                .prize("clothes-gift-chest", 0),
            task(HeroHairSalon).coins(120).requiresItem("clothes", 2).requiresItem("clothes", 4),
            task(HeroHairSalon).coins(150).requiresItem("clothes", 5).prize("chest-web-clothes", 0),
            task(HeroHairSalon).coins(100).requiresItem("clothes", 3).prize("xp-item", 0),
            task(HeroHairSalon).coins(50).requiresItem("clothes", 2).prize("xp-item", 0),
        });
    // Both named chains must be finished: with CAFE_MIX_CHAIN_1 at 6 of its 7 tasks, this one
    // stays closed. Both of them ask for level 2, so that level holds here in effect without being
    // written. CAFE_VEGS_CHAIN_3, MAIN_MIX_CHAIN_3 and CAFE_MIX_CHAIN_4 name this chain, which
    // makes it a main junction of the graph.
    chain(CAFE_MIX_CHAIN_2, "cafe-mix-2")
        .requiresChains({CAFE_MIX_CHAIN_1, MOTHER_PASTRY_CHAIN_1})
        .tasks({
            task(HeroCafeWorker)
                .coins(110)
                .requiresItem("tool", 3)
                .requiresItem("clothes", 2)
                .prize("chest-web-pastry", 0),
            task(HeroCafeWorker).coins(110).requiresItem("paint", 3).requiresItem("fastfood", 2),
            task(HeroCafeWorker)
                .coins(110)
                .requiresItem("pastry", 3)
                .requiresItem("tool", 5)
                .prize("chest-web-clothes", 0),
            task(HeroCafeWorker).coins(110).requiresItem("fastfood", 2).requiresItem("tool", 4),
            task(HeroCafeWorker)
                .coins(170)
                .requiresItem("paint", 3)
                .requiresItem("clothes", 5)
                .prize("vegetables-gift-chest", 0),
            task(HeroCafeWorker)
                .coins(110)
                .requiresItem("tool", 4)
                .requiresItem("clothes", 2)
                .prize("vegetables-gift-chest", 0),
            task(HeroCafeWorker)
                .coins(160)
                .requiresItem("paint", 3)
                .requiresItem("pastry", 3)
                .prize("chest-web-pastry", 0),
        });
    // Becomes eligible together with SALON_CLOTHES_CHAIN_2, since each names MOTHER_PASTRY_CHAIN_1
    // alone; the two then advance separately, each under its own chain id. The eight tasks pay 780
    // coins, and index 2 is the one without a prize item. MOTHER_MIX_CHAIN_3 waits for this chain.
    chain(MOTHER_PASTRY_CHAIN_2, "mother-pastry-2")
        .requiresChains({MOTHER_PASTRY_CHAIN_1})
        .tasks({
            task(HeroMom).coins(50).requiresItem("pastry", 4).prize("pastry-gift-chest", 0),
            task(HeroMom).coins(50).requiresItem("fastfood", 3).prize("xp-item", 0),
            task(HeroMom).coins(110).requiresItem("fastfood", 3).requiresItem("fastfood", 2),
            task(HeroMom).coins(160).requiresItem("pastry", 5).requiresItem("pastry", 3).prize("xp-item", 0),
            task(HeroMom).coins(100).requiresItem("fastfood", 3).prize("chest-web-pastry", 0),
            task(HeroMom).coins(100).requiresItem("pastry", 5).prize("xp-item", 1),
            task(HeroMom).coins(110).requiresItem("fastfood", 4).requiresItem("pastry", 4).prize("xp-item", 0),
            task(HeroMom).coins(100).requiresItem("pastry", 5).prize("xp-item", 0),
        });
    // Seven tasks that order nothing but vegetables, each with a prize item, for 570 coins. The
    // chain required here, CAFE_MIX_CHAIN_2, gives vegetables-gift-chest at its indexes 4 and 5,
    // so those prizes come before the first order below. MAIN_PASTRY_CHAIN_4 waits for this chain.
    chain(CAFE_VEGS_CHAIN_3, "cafe-vegs-3")
        .requiresChains({CAFE_MIX_CHAIN_2})
        .tasks({
            task(HeroCafeWorker).coins(50).requiresItem("vegetables", 3).prize("xp-item", 0),
            task(HeroCafeWorker).coins(100).requiresItem("vegetables", 4).prize("vegetables-gift-chest", 0),
            task(HeroCafeWorker).coins(100).requiresItem("vegetables", 5).prize("xp-item", 0),
            task(HeroCafeWorker).coins(50).requiresItem("vegetables", 3).prize("chest-web-vegetables", 0),
            task(HeroCafeWorker).coins(50).requiresItem("vegetables", 2).prize("chest-web-vegetables", 0),
            task(HeroCafeWorker)
                .coins(110)
                .requiresItem("vegetables", 3)
                .requiresItem("vegetables", 5)
                .prize("xp-item", 0),
            task(HeroCafeWorker)
                .coins(110)
                .requiresItem("vegetables", 1)
                .requiresItem("vegetables", 4)
                .prize("xp-item", 0),
        });
    // Index 4 pays 180 coins for tool 6 and paint 5, the highest amount of a single task in the
    // package. All eight tasks together pay 850, and index 1 is the one without a prize item.
    // MOTHER_CLOTHES_CHAIN_4 waits for this chain and carries the line without a level gate
    // further.
    chain(SALON_TOOLS_CHAIN_3, "salon-tools-3")
        .requiresChains({MAIN_TOOLS_CHAIN_1})
        .tasks({
            task(HeroHairSalon).coins(50).requiresItem("tool", 3).prize("xp-item", 0),
            task(HeroHairSalon).coins(170).requiresItem("tool", 5).requiresItem("paint", 3),
            task(HeroHairSalon).coins(50).requiresItem("tool", 3).prize("chest-web-tools", 0),
            task(HeroHairSalon).coins(100).requiresItem("paint", 2).prize("xp-item", 1),
            task(HeroHairSalon)
                .coins(180)
                .requiresItem("tool", 6)
                .requiresItem("paint", 5)
                .prize("tools-gift-chest", 0),
            task(HeroHairSalon).coins(100).requiresItem("tool", 4).prize("xp-item", 0),
            task(HeroHairSalon).coins(100).requiresItem("paint", 2).prize("xp-item", 0),
            task(HeroHairSalon).coins(100).requiresItem("tool", 5).prize("xp-item", 0),
        });
    // Joins two branches that both start at MOTHER_PASTRY_CHAIN_1. Indexes 0 and 5 order the same
    // items, tool 4 and vegetables 2, for the same 110 coins and differ in the prize; their task
    // ids differ because they end in the index. The seven tasks pay 890 coins. FAIR_TOYS_CHAIN_4
    // and SALON_MIX_CHAIN_4 wait for this chain.
    chain(MAIN_MIX_CHAIN_3, "main-mix-3")
        .requiresChains({SALON_CLOTHES_CHAIN_2, CAFE_MIX_CHAIN_2})
        .tasks({
            task(HeroMain)
                .coins(110)
                .requiresItem("tool", 4)
                .requiresItem("vegetables", 2)
                .prize("chest-web-pastry", 0),
            task(HeroMain).coins(110).requiresItem("paint", 3).requiresItem("fastfood", 3),
            task(HeroMain)
                .coins(110)
                .requiresItem("pastry", 3)
                .requiresItem("paint", 4)
                .prize("chest-web-vegetables", 0),
            task(HeroMain)
                .coins(120)
                .requiresItem("vegetables", 4)
                .requiresItem("pastry", 5)
                .prize("toy-gift-chest", 0),
            task(HeroMain)
                .coins(170)
                .requiresItem("paint", 2)
                .requiresItem("vegetables", 4)
                .prize("chest-web-tools", 0),
            task(HeroMain).coins(110).requiresItem("tool", 4).requiresItem("vegetables", 2).prize("toy-gift-chest", 0),
            task(HeroMain).coins(160).requiresItem("paint", 3).requiresItem("pastry", 3).prize("xp-item", 0),
        });
    // Nine tasks of two items each, for 1020 coins. The last one, index 8, gives no prize item,
    // but finishing it brings the count to 9, the chain's length. CAFE_MIX_CHAIN_4 needs that, and
    // CAFE_MIX_CHAIN_2 as well.
    chain(MOTHER_MIX_CHAIN_3, "mother-mix-3")
        .requiresChains({MOTHER_PASTRY_CHAIN_2})
        .tasks({
            task(HeroMom).coins(70).requiresItem("fastfood", 2).requiresItem("clothes", 4).prize("xp-item", 0),
            task(HeroMom).coins(110).requiresItem("pastry", 3).requiresItem("clothes", 3).prize("chest-web-pastry", 0),
            task(HeroMom).coins(160).requiresItem("fastfood", 5).requiresItem("pastry", 5).prize("xp-item", 0),
            task(HeroMom).coins(70).requiresItem("fastfood", 2).requiresItem("clothes", 2).prize("xp-item", 0),
            task(HeroMom)
                .coins(110)
                .requiresItem("pastry", 4)
                .requiresItem("fastfood", 2)
                .prize("chest-web-clothes", 0),
            task(HeroMom).coins(160).requiresItem("fastfood", 4).requiresItem("clothes", 3).prize("xp-item", 0),
            task(HeroMom)
                .coins(120)
                .requiresItem("fastfood", 3)
                .requiresItem("pastry", 4)
                .prize("chest-web-clothes", 0),
            task(HeroMom).coins(110).requiresItem("pastry", 4).requiresItem("clothes", 4).prize("chest-web-pastry", 0),
            task(HeroMom).coins(110).requiresItem("fastfood", 2).requiresItem("clothes", 3),
        });
    // Orders nothing but toys, after MAIN_MIX_CHAIN_3 has given toy-gift-chest at its indexes 3
    // and 5. Indexes 0, 2 and 4 each ask for toy 2 and pay 50 coins, and differ only in the prize.
    // Swapping 0 and 4 would give a player with a count of 2 the prize of index 0 a second time.
    chain(FAIR_TOYS_CHAIN_4, "fair-toys-4")
        .requiresChains({MAIN_MIX_CHAIN_3})
        .tasks({
            task(HeroFairSeller).coins(50).requiresItem("toy", 2).prize("xp-item", 1),
            task(HeroFairSeller).coins(100).requiresItem("toy", 3).prize("chest-web-toys", 0),
            task(HeroFairSeller).coins(50).requiresItem("toy", 2).prize("chest-web-toys", 0),
            task(HeroFairSeller).coins(110).requiresItem("toy", 3).requiresItem("toy", 1),
            task(HeroFairSeller).coins(50).requiresItem("toy", 2).prize("toy-gift-chest", 0),
            task(HeroFairSeller).coins(110).requiresItem("toy", 1).requiresItem("toy", 2).prize("chest-web-toys", 0),
            task(HeroFairSeller).coins(100).requiresItem("toy", 3).prize("xp-item", 0),
        });
    // Orders pastry and fastfood alone, for 710 coins, with a prize item on each of the seven
    // tasks. SALON_VEGS_CHAIN_5 waits for it, and three more chains wait for that one, so each
    // task added here lengthens the way to all four.
    chain(MAIN_PASTRY_CHAIN_4, "main-pastry-4")
        .requiresChains({CAFE_VEGS_CHAIN_3})
        .tasks({
            task(HeroMain).coins(50).requiresItem("pastry", 4).prize("xp-item", 1),
            task(HeroMain).coins(150).requiresItem("fastfood", 5).prize("chest-web-pastry", 0),
            task(HeroMain).coins(120).requiresItem("pastry", 5).requiresItem("fastfood", 3).prize("xp-item", 0),
            task(HeroMain).coins(50).requiresItem("fastfood", 4).prize("xp-item", 0),
            task(HeroMain).coins(110).requiresItem("fastfood", 3).requiresItem("pastry", 4).prize("xp-item", 0),
            task(HeroMain)
                .coins(110)
                .requiresItem("fastfood", 4)
                .requiresItem("fastfood", 2)
                .prize("pastry-gift-chest", 0),
            task(HeroMain).coins(120).requiresItem("pastry", 4).requiresItem("fastfood", 4).prize("xp-item", 0),
        });
    // Seven tasks that order nothing but clothes, each with a prize item, for 760 coins. Clothes 6
    // at index 4 is the highest clothes level in the package; MAIN_CLOTHES_CHAIN_5 asks for it as
    // well. FAIR_TOOLS_CHAIN_5 waits for this chain.
    chain(MOTHER_CLOTHES_CHAIN_4, "mother-clothes-4")
        .requiresChains({SALON_TOOLS_CHAIN_3})
        .tasks({
            task(HeroMom).coins(100).requiresItem("clothes", 3).prize("chest-web-clothes", 0),
            task(HeroMom)
                .coins(160)
                .requiresItem("clothes", 2)
                .requiresItem("clothes", 5)
                .prize("chest-web-clothes", 0),
            task(HeroMom).coins(100).requiresItem("clothes", 4).prize("xp-item", 0),
            task(HeroMom).coins(100).requiresItem("clothes", 3).prize("xp-item", 1),
            task(HeroMom).coins(150).requiresItem("clothes", 6).prize("clothes-gift-chest", 0),
            task(HeroMom).coins(100).requiresItem("clothes", 3).prize("xp-item", 0),
            task(HeroMom).coins(50).requiresItem("clothes", 2).prize("xp-item", 0),
        });
    // Five chains lie before this one, with 39 tasks: 8, 8 and 9 in the two MOTHER_PASTRY chains
    // and MOTHER_MIX_CHAIN_3, and 7 each in CAFE_MIX_CHAIN_1 and CAFE_MIX_CHAIN_2. The seven tasks
    // here pay 950 coins; indexes 1 and 5 give no prize item. MOTHER_MIX_CHAIN_5 waits for this
    // chain.
    chain(CAFE_MIX_CHAIN_4, "cafe-mix-4")
        .requiresChains({MOTHER_MIX_CHAIN_3, CAFE_MIX_CHAIN_2})
        .tasks({
            task(HeroCafeWorker)
                .coins(170)
                .requiresItem("clothes", 3)
                .requiresItem("paint", 3)
                .prize("chest-web-vegetables", 0),
            task(HeroCafeWorker).coins(110).requiresItem("tool", 5).requiresItem("vegetables", 3),
            task(HeroCafeWorker)
                .coins(110)
                .requiresItem("tool", 2)
                .requiresItem("clothes", 4)
                .prize("chest-web-tools", 0),
            task(HeroCafeWorker).coins(170).requiresItem("vegetables", 4).requiresItem("paint", 2).prize("xp-item", 1),
            task(HeroCafeWorker)
                .coins(110)
                .requiresItem("tool", 4)
                .requiresItem("vegetables", 5)
                .prize("chest-web-clothes", 0),
            task(HeroCafeWorker).coins(170).requiresItem("paint", 4).requiresItem("clothes", 3),
            task(HeroCafeWorker)
                .coins(110)
                .requiresItem("vegetables", 3)
                .requiresItem("clothes", 3)
                .prize("xp-item", 0),
        });
    // Six tasks for 800 coins; only INITIAL_CHAIN is shorter. Indexes 0 and 5 order the same two
    // items, toy 3 and paint 2, in opposite order. The first pays 120 coins and a prize item, the
    // last 110 coins alone. analyticsName lists items in the order written, so swapping them
    // changes the reported name. CAFE_MIX_CHAIN_5 waits for this chain.
    chain(SALON_MIX_CHAIN_4, "salon-mix-4")
        .requiresChains({MAIN_MIX_CHAIN_3})
        .tasks({
            task(HeroHairSalon).coins(120).requiresItem("toy", 3).requiresItem("paint", 2).prize("xp-item", 0),
            task(HeroHairSalon).coins(120).requiresItem("pastry", 4).requiresItem("tool", 5).prize("xp-item", 0),
            task(HeroHairSalon)
                .coins(110)
                .requiresItem("fastfood", 3)
                .requiresItem("toy", 2)
                .prize("chest-web-pastry", 0),
            task(HeroHairSalon).coins(170).requiresItem("paint", 5).requiresItem("fastfood", 4),
            task(HeroHairSalon).coins(170).requiresItem("toy", 1).requiresItem("pastry", 6).prize("chest-web-toys", 0),
            task(HeroHairSalon).coins(110).requiresItem("paint", 2).requiresItem("toy", 3),
        });
    // Seven tasks for 790 coins on the line without a level gate. Index 3 asks for tool 7, the
    // highest tool level in the package, with paint 5; MAIN_TOOLS_CHAIN_7 repeats that order with
    // the same coins and prize at its index 4. SALON_PASTRY_CHAIN_6 waits for this chain.
    chain(FAIR_TOOLS_CHAIN_5, "fair-tools-5")
        .requiresChains({MOTHER_CLOTHES_CHAIN_4})
        .tasks({
            task(HeroFairSeller).coins(170).requiresItem("tool", 5).requiresItem("paint", 3),
            task(HeroFairSeller).coins(50).requiresItem("tool", 3).prize("chest-web-tools", 0),
            task(HeroFairSeller).coins(100).requiresItem("paint", 3).prize("xp-item", 1),
            task(HeroFairSeller)
                .coins(170)
                .requiresItem("tool", 7)
                .requiresItem("paint", 5)
                .prize("tools-gift-chest", 0),
            task(HeroFairSeller).coins(100).requiresItem("tool", 4).prize("xp-item", 0),
            task(HeroFairSeller).coins(150).requiresItem("paint", 4).prize("chest-web-tools", 0),
            task(HeroFairSeller).coins(50).requiresItem("tool", 3).prize("xp-item", 0),
        });
    // Orders nothing but clothes, for 720 coins, with a prize item on each of the seven tasks.
    // Index 2 has the same items, coins and prize as index 1 of MOTHER_CLOTHES_CHAIN_4. They are
    // still separate tasks with their own ids, and each counts for its own chain.
    // CAFE_TOYS_CHAIN_6 waits for this one.
    chain(MAIN_CLOTHES_CHAIN_5, "main-clothes-5")
        .requiresChains({FAIR_TOYS_CHAIN_4})
        .tasks({
            task(HeroMain).coins(50).requiresItem("clothes", 2).prize("xp-item", 0),
            task(HeroMain).coins(100).requiresItem("clothes", 3).prize("chest-web-clothes", 0),
            task(HeroMain)
                .coins(160)
                .requiresItem("clothes", 2)
                .requiresItem("clothes", 5)
                .prize("chest-web-clothes", 0),
            task(HeroMain).coins(100).requiresItem("clothes", 4).prize("xp-item", 0),
            task(HeroMain).coins(150).requiresItem("clothes", 6).prize("xp-item", 1),
            task(HeroMain).coins(110).requiresItem("clothes", 3).requiresItem("clothes", 4).prize("xp-item", 0),
            task(HeroMain).coins(50).requiresItem("clothes", 2).prize("xp-item", 0),
        });
    // Gives furniture-gift-chest three times, at indexes 2, 4 and 6. The three chains that wait
    // for it, MAYOR_FURNITURE_CHAIN_6, MAIN_MIX_CHAIN_6 and FAIR_MIX_CHAIN_6, each order furniture
    // and planks. A change to those prizes therefore touches what a player has in hand when these
    // chains open. The eight tasks pay 650 coins.
    chain(SALON_VEGS_CHAIN_5, "salon-vegs-5")
        .requiresChains({MAIN_PASTRY_CHAIN_4})
        .tasks({
            task(HeroHairSalon)
                .coins(70)
                .requiresItem("vegetables", 3)
                .requiresItem("vegetables", 2)
                .prize("xp-item", 0),
            task(HeroHairSalon).coins(100).requiresItem("vegetables", 4).prize("vegetables-gift-chest", 0),
            task(HeroHairSalon)
                .coins(110)
                .requiresItem("vegetables", 5)
                .requiresItem("vegetables", 1)
                .prize("furniture-gift-chest", 0),
            task(HeroHairSalon).coins(50).requiresItem("vegetables", 3).prize("chest-web-vegetables", 0),
            task(HeroHairSalon)
                .coins(110)
                .requiresItem("vegetables", 4)
                .requiresItem("vegetables", 2)
                .prize("furniture-gift-chest", 0),
            task(HeroHairSalon).coins(50).requiresItem("vegetables", 2).prize("xp-item", 0),
            task(HeroHairSalon).coins(50).requiresItem("vegetables", 1).prize("furniture-gift-chest", 0),
            task(HeroHairSalon).coins(110).requiresItem("vegetables", 1).requiresItem("vegetables", 4),
        });
    // Indexes 0 and 7 are equal in items, coins and prize; the sequence number alone tells them
    // apart, both in the task id and in the progress. With a count of 7 the second one is current,
    // not the first. The nine tasks pay 950 coins. MAIN_MIX_CHAIN_6 needs this chain and
    // SALON_VEGS_CHAIN_5.
    chain(MOTHER_MIX_CHAIN_5, "mother-mix-5")
        .requiresChains({CAFE_MIX_CHAIN_4})
        .tasks({
            task(HeroMom).coins(70).requiresItem("toy", 2).requiresItem("vegetables", 3).prize("chest-web-pastry", 0),
            task(HeroMom).coins(110).requiresItem("vegetables", 4).requiresItem("pastry", 4),
            task(HeroMom).coins(120).requiresItem("fastfood", 4).requiresItem("toy", 2).prize("xp-item", 1),
            task(HeroMom).coins(110).requiresItem("toy", 3).requiresItem("vegetables", 3).prize("chest-web-toys", 0),
            task(HeroMom)
                .coins(110)
                .requiresItem("pastry", 3)
                .requiresItem("vegetables", 5)
                .prize("chest-web-vegetables", 0),
            task(HeroMom).coins(120).requiresItem("toy", 3).requiresItem("pastry", 5).prize("chest-web-toys", 0),
            task(HeroMom)
                .coins(120)
                .requiresItem("fastfood", 4)
                .requiresItem("vegetables", 4)
                .prize("chest-web-vegetables", 0),
            task(HeroMom).coins(70).requiresItem("toy", 2).requiresItem("vegetables", 3).prize("chest-web-pastry", 0),
            task(HeroMom).coins(120).requiresItem("fastfood", 3).requiresItem("toy", 2).prize("xp-item", 0),
        });
    // Nine tasks of two items each, for 1100 coins. Indexes 1 and 5 are equal in items, coins and
    // prize, and a player meets both, since tasks are worked through by index. Indexes 3 and 7
    // give no prize item. MOTHER_MIX_CHAIN_6 waits for this chain.
    chain(CAFE_MIX_CHAIN_5, "cafe-mix-5")
        .requiresChains({SALON_MIX_CHAIN_4})
        .tasks({
            task(HeroCafeWorker).coins(110).requiresItem("clothes", 4).requiresItem("toy", 1).prize("xp-item", 0),
            task(HeroCafeWorker).coins(120).requiresItem("tool", 4).requiresItem("toy", 4).prize("chest-web-toys", 0),
            task(HeroCafeWorker)
                .coins(170)
                .requiresItem("clothes", 3)
                .requiresItem("paint", 4)
                .prize("chest-web-clothes", 0),
            task(HeroCafeWorker).coins(120).requiresItem("tool", 5).requiresItem("toy", 3),
            task(HeroCafeWorker)
                .coins(110)
                .requiresItem("paint", 5)
                .requiresItem("clothes", 4)
                .prize("chest-web-tools", 0),
            task(HeroCafeWorker).coins(120).requiresItem("tool", 4).requiresItem("toy", 4).prize("chest-web-toys", 0),
            task(HeroCafeWorker).coins(110).requiresItem("paint", 3).requiresItem("toy", 1).prize("xp-item", 0),
            task(HeroCafeWorker).coins(120).requiresItem("paint", 2).requiresItem("clothes", 3),
            task(HeroCafeWorker).coins(120).requiresItem("toy", 3).requiresItem("clothes", 3).prize("xp-item", 0),
        });
    // Orders furniture and planks alone. Index 3 asks for furniture 2 and furniture 3 together,
    // which needs two items, as they are separate entries. The eight tasks pay 660 coins, and
    // indexes 1 and 6 give no prize item. MAYOR_PASTRY_CHAIN_7 waits for this chain.
    chain(MAYOR_FURNITURE_CHAIN_6, "mayor-furniture-6")
        .requiresChains({SALON_VEGS_CHAIN_5})
        .tasks({
            task(HeroTeacher).coins(50).requiresItem("furniture", 3).prize("xp-item", 0),
            task(HeroTeacher).coins(50).requiresItem("planks", 1),
            task(HeroTeacher)
                .coins(110)
                .requiresItem("furniture", 4)
                .requiresItem("planks", 2)
                .prize("chest-web-furniture", 0),
            task(HeroTeacher).coins(70).requiresItem("furniture", 2).requiresItem("furniture", 3).prize("xp-item", 0),
            task(HeroTeacher).coins(50).requiresItem("furniture", 4).prize("furniture-gift-chest", 0),
            task(HeroTeacher)
                .coins(120)
                .requiresItem("planks", 2)
                .requiresItem("furniture", 5)
                .prize("chest-web-furniture", 0),
            task(HeroTeacher).coins(110).requiresItem("furniture", 3).requiresItem("furniture", 6),
            task(HeroTeacher).coins(100).requiresItem("planks", 3).prize("xp-item", 0),
        });
    // The last step before MAIN_TOOLS_CHAIN_7 on the line without a level gate. Its seven tasks
    // order pastry and fastfood alone, each with a prize item, for 700 coins. Six chains with 46
    // tasks are done once this one is finished: 4, 13, 8, 7, 7 and 7.
    chain(SALON_PASTRY_CHAIN_6, "salon-pastry-6")
        .requiresChains({FAIR_TOOLS_CHAIN_5})
        .tasks({
            task(HeroHairSalon).coins(100).requiresItem("pastry", 4).prize("xp-item", 1),
            task(HeroHairSalon).coins(100).requiresItem("fastfood", 3).prize("chest-web-pastry", 0),
            task(HeroHairSalon)
                .coins(110)
                .requiresItem("pastry", 4)
                .requiresItem("pastry", 2)
                .prize("chest-web-pastry", 0),
            task(HeroHairSalon).coins(50).requiresItem("fastfood", 2).prize("xp-item", 0),
            task(HeroHairSalon)
                .coins(110)
                .requiresItem("fastfood", 1)
                .requiresItem("pastry", 5)
                .prize("pastry-gift-chest", 0),
            task(HeroHairSalon).coins(110).requiresItem("fastfood", 3).requiresItem("fastfood", 1).prize("xp-item", 0),
            task(HeroHairSalon).coins(120).requiresItem("pastry", 4).requiresItem("fastfood", 4).prize("xp-item", 0),
        });
    // Orders nothing but toys and pays 520 coins, the lowest total among the chains of seven
    // tasks. Indexes 2 and 5 pay the same coins and prize for toy 4 with a second toy, of level 2
    // in the first case and level 1 in the other. FAIR_VEGS_CHAIN_7 waits for this chain.
    chain(CAFE_TOYS_CHAIN_6, "cafe-toys-6")
        .requiresChains({MAIN_CLOTHES_CHAIN_5})
        .tasks({
            task(HeroCafeWorker).coins(50).requiresItem("toy", 2).prize("xp-item", 1),
            task(HeroCafeWorker).coins(50).requiresItem("toy", 1).prize("xp-item", 0),
            task(HeroCafeWorker).coins(110).requiresItem("toy", 4).requiresItem("toy", 2).prize("chest-web-toys", 0),
            task(HeroCafeWorker).coins(50).requiresItem("toy", 3).prize("xp-item", 0),
            task(HeroCafeWorker).coins(50).requiresItem("toy", 2).prize("toy-gift-chest", 0),
            task(HeroCafeWorker).coins(110).requiresItem("toy", 1).requiresItem("toy", 4).prize("chest-web-toys", 0),
            task(HeroCafeWorker).coins(100).requiresItem("toy", 3).prize("xp-item", 0),
        });
    // Its two requirements reach back to CAFE_MIX_CHAIN_2 by different ways: one through
    // CAFE_MIX_CHAIN_4, the other through CAFE_VEGS_CHAIN_3 and MAIN_PASTRY_CHAIN_4. The slower
    // way decides when this chain opens. The eight tasks pay 940 coins; indexes 4, 6 and 7 give no
    // prize item. MOTHER_TOYS_CHAIN_7 waits for this chain.
    chain(MAIN_MIX_CHAIN_6, "main-mix-6")
        .requiresChains({MOTHER_MIX_CHAIN_5, SALON_VEGS_CHAIN_5})
        .tasks({
            task(HeroMain).coins(110).requiresItem("toy", 1).requiresItem("paint", 3).prize("xp-item", 0),
            task(HeroMain).coins(110).requiresItem("furniture", 2).requiresItem("tool", 5).prize("xp-item", 0),
            task(HeroMain).coins(120).requiresItem("planks", 2).requiresItem("toy", 3).prize("chest-web-furniture", 0),
            task(HeroMain).coins(110).requiresItem("furniture", 3).requiresItem("tool", 4).prize("xp-item", 1),
            task(HeroMain).coins(160).requiresItem("paint", 4).requiresItem("planks", 1),
            task(HeroMain).coins(110).requiresItem("toy", 2).requiresItem("furniture", 4).prize("chest-web-toys", 0),
            task(HeroMain).coins(110).requiresItem("tool", 3).requiresItem("planks", 2),
            task(HeroMain).coins(110).requiresItem("paint", 2).requiresItem("toy", 4),
        });
    // Eight tasks of two items each, for 920 coins; indexes 1 and 4 give no prize item. Finishing
    // the chain opens two others at once, SALON_MIX_CHAIN_7 and CAFE_MIX_CHAIN_7, as both name
    // this chain alone. With a count of 7 both are still closed.
    chain(MOTHER_MIX_CHAIN_6, "mother-mix-6")
        .requiresChains({CAFE_MIX_CHAIN_5})
        .tasks({
            task(HeroMom)
                .coins(110)
                .requiresItem("clothes", 3)
                .requiresItem("vegetables", 3)
                .prize("chest-web-pastry", 0),
            task(HeroMom).coins(110).requiresItem("vegetables", 4).requiresItem("pastry", 4),
            task(HeroMom).coins(120).requiresItem("fastfood", 3).requiresItem("clothes", 4).prize("xp-item", 1),
            task(HeroMom)
                .coins(110)
                .requiresItem("pastry", 3)
                .requiresItem("vegetables", 5)
                .prize("chest-web-vegetables", 0),
            task(HeroMom).coins(70).requiresItem("fastfood", 2).requiresItem("vegetables", 2),
            task(HeroMom)
                .coins(170)
                .requiresItem("clothes", 5)
                .requiresItem("vegetables", 5)
                .prize("chest-web-clothes", 0),
            task(HeroMom).coins(110).requiresItem("pastry", 4).requiresItem("vegetables", 3).prize("xp-item", 0),
            task(HeroMom).coins(120).requiresItem("fastfood", 3).requiresItem("pastry", 5).prize("xp-item", 0),
        });
    // Becomes eligible together with MAYOR_FURNITURE_CHAIN_6, as both name SALON_VEGS_CHAIN_5
    // alone. Eight tasks of two items each pay 920 coins; indexes 1 and 4 give no prize item.
    // MAYOR_MIX_CHAIN_7 waits for this chain and repeats its tasks at indexes 1, 5, 6 and 7, so a
    // change of balance here may be wanted there too.
    chain(FAIR_MIX_CHAIN_6, "fair-mix-6")
        .requiresChains({SALON_VEGS_CHAIN_5})
        .tasks({
            task(HeroFairSeller)
                .coins(110)
                .requiresItem("tool", 4)
                .requiresItem("vegetables", 3)
                .prize("chest-web-pastry", 0),
            task(HeroFairSeller).coins(70).requiresItem("toy", 2).requiresItem("pastry", 3),
            task(HeroFairSeller).coins(110).requiresItem("fastfood", 3).requiresItem("planks", 1).prize("xp-item", 1),
            task(HeroFairSeller)
                .coins(170)
                .requiresItem("paint", 3)
                .requiresItem("vegetables", 5)
                .prize("chest-web-vegetables", 0),
            task(HeroFairSeller).coins(120).requiresItem("clothes", 4).requiresItem("planks", 2),
            task(HeroFairSeller)
                .coins(120)
                .requiresItem("furniture", 5)
                .requiresItem("tool", 5)
                .prize("chest-web-clothes", 0),
            task(HeroFairSeller).coins(110).requiresItem("pastry", 4).requiresItem("vegetables", 3).prize("xp-item", 0),
            task(HeroFairSeller).coins(110).requiresItem("fastfood", 3).requiresItem("toy", 2).prize("xp-item", 0),
        });
    // The end of the line without a level gate: no chain names this one. Its ten tasks pay 1130
    // coins, which brings the line from INITIAL_CHAIN on to 56 tasks and 5910 coins. Indexes 1, 5
    // and 7 give no prize item. Tasks appended here delay no other chain.
    chain(MAIN_TOOLS_CHAIN_7, "main-tools-7")
        .requiresChains({SALON_PASTRY_CHAIN_6})
        .tasks({
            task(HeroMain).coins(50).requiresItem("tool", 3).prize("xp-item", 0),
            task(HeroMain).coins(170).requiresItem("tool", 4).requiresItem("paint", 3),
            task(HeroMain).coins(50).requiresItem("tool", 3).prize("xp-item", 1),
            task(HeroMain).coins(100).requiresItem("paint", 4).prize("xp-item", 1),
            task(HeroMain).coins(170).requiresItem("tool", 7).requiresItem("paint", 5).prize("tools-gift-chest", 0),
            task(HeroMain).coins(50).requiresItem("paint", 3),
            task(HeroMain).coins(120).requiresItem("paint", 4).requiresItem("tool", 5).prize("chest-web-tools", 0),
            task(HeroMain).coins(160).requiresItem("paint", 3).requiresItem("tool", 6),
            task(HeroMain).coins(110).requiresItem("tool", 3).requiresItem("paint", 2).prize("xp-item", 0),
            task(HeroMain).coins(150).requiresItem("paint", 3).prize("xp-item", 0),
        });
    // An end of the graph, reached through MAIN_MIX_CHAIN_3, FAIR_TOYS_CHAIN_4,
    // MAIN_CLOTHES_CHAIN_5 and CAFE_TOYS_CHAIN_6. Its nine tasks order nothing but vegetables, at
    // levels 1 to 5, each with a prize item, for 750 coins in all.
    chain(FAIR_VEGS_CHAIN_7, "fair-vegs-7")
        .requiresChains({CAFE_TOYS_CHAIN_6})
        .tasks({
            task(HeroFairSeller)
                .coins(110)
                .requiresItem("vegetables", 4)
                .requiresItem("vegetables", 2)
                .prize("xp-item", 0),
            task(HeroFairSeller).coins(100).requiresItem("vegetables", 5).prize("vegetables-gift-chest", 0),
            task(HeroFairSeller)
                .coins(70)
                .requiresItem("vegetables", 2)
                .requiresItem("vegetables", 3)
                .prize("xp-item", 0),
            task(HeroFairSeller).coins(100).requiresItem("vegetables", 4).prize("chest-web-vegetables", 0),
            task(HeroFairSeller).coins(50).requiresItem("vegetables", 3).prize("xp-item", 0),
            task(HeroFairSeller).coins(50).requiresItem("vegetables", 2).prize("xp-item", 0),
            task(HeroFairSeller)
                .coins(110)
                .requiresItem("vegetables", 3)
                .requiresItem("vegetables", 5)
                .prize("chest-web-vegetables", 0),
            task(HeroFairSeller).coins(50).requiresItem("vegetables", 1).prize("xp-item", 0),
            task(HeroFairSeller)
                .coins(110)
                .requiresItem("vegetables", 1)
                .requiresItem("vegetables", 4)
                .prize("xp-item", 0),
        });
    // No chain waits for this one. Index 5 asks for pastry 7, the highest pastry level in the
    // package, together with fastfood 1, for 160 coins. Each of the eight tasks gives a prize
    // item, and together they pay 920 coins. A player who has this chain in completedChains does
    // not return to it if tasks are added later, because normalizeTasks keeps the entry.
    chain(MAYOR_PASTRY_CHAIN_7, "mayor-pastry-7")
        .requiresChains({MAYOR_FURNITURE_CHAIN_6})
        .tasks({
            task(HeroTeacher).coins(100).requiresItem("pastry", 4).prize("xp-item", 1),
            task(HeroTeacher).coins(100).requiresItem("fastfood", 3).prize("chest-web-pastry", 0),
            task(HeroTeacher).coins(170).requiresItem("pastry", 6).requiresItem("fastfood", 3).prize("xp-item", 0),
            task(HeroTeacher)
                .coins(110)
                .requiresItem("pastry", 4)
                .requiresItem("pastry", 2)
                .prize("chest-web-pastry", 0),
            task(HeroTeacher).coins(50).requiresItem("fastfood", 2).prize("xp-item", 0),
            task(HeroTeacher)
                .coins(160)
                .requiresItem("fastfood", 1)
                .requiresItem("pastry", 7)
                .prize("pastry-gift-chest", 0),
            task(HeroTeacher).coins(110).requiresItem("fastfood", 3).requiresItem("fastfood", 1).prize("xp-item", 0),
            task(HeroTeacher).coins(120).requiresItem("pastry", 5).requiresItem("fastfood", 4).prize("xp-item", 0),
        });
    // No chain waits for this one. Toy 5 at index 5 is the highest toy level in the package. Index
    // 4 is the exception twice over: it adds an item of another group, tool 1, and gives no prize
    // item. The eight tasks pay 750 coins.
    chain(MOTHER_TOYS_CHAIN_7, "mother-toys-7")
        .requiresChains({MAIN_MIX_CHAIN_6})
        .tasks({
            task(HeroMom).coins(50).requiresItem("toy", 2).prize("xp-item", 1),
            task(HeroMom).coins(100).requiresItem("toy", 3).prize("xp-item", 0),
            task(HeroMom).coins(110).requiresItem("toy", 4).requiresItem("toy", 1).prize("chest-web-toys", 0),
            task(HeroMom).coins(50).requiresItem("toy", 2).prize("xp-item", 0),
            task(HeroMom).coins(110).requiresItem("toy", 3).requiresItem("tool", 1),
            task(HeroMom).coins(160).requiresItem("toy", 1).requiresItem("toy", 5).prize("chest-web-toys", 0),
            task(HeroMom).coins(70).requiresItem("toy", 2).requiresItem("toy", 1).prize("xp-item", 0),
            task(HeroMom).coins(100).requiresItem("toy", 4).prize("xp-item", 0),
        });
    // No chain waits for this one. Eight tasks of two items each pay 940 coins; index 4 and the
    // last two, 6 and 7, give no prize item. Cutting those last two would shorten the chain to 6,
    // and normalizeTasks would then count a player with a stored 6 or 7 as finished.
    chain(SALON_MIX_CHAIN_7, "salon-mix-7")
        .requiresChains({MOTHER_MIX_CHAIN_6})
        .tasks({
            task(HeroHairSalon).coins(110).requiresItem("clothes", 4).requiresItem("planks", 1).prize("xp-item", 0),
            task(HeroHairSalon).coins(110).requiresItem("furniture", 4).requiresItem("pastry", 5).prize("xp-item", 0),
            task(HeroHairSalon)
                .coins(160)
                .requiresItem("fastfood", 2)
                .requiresItem("clothes", 5)
                .prize("chest-web-furniture", 0),
            task(HeroHairSalon).coins(110).requiresItem("furniture", 4).requiresItem("pastry", 4).prize("xp-item", 1),
            task(HeroHairSalon).coins(110).requiresItem("fastfood", 3).requiresItem("planks", 1),
            task(HeroHairSalon)
                .coins(120)
                .requiresItem("clothes", 4)
                .requiresItem("furniture", 5)
                .prize("chest-web-clothes", 0),
            task(HeroHairSalon).coins(110).requiresItem("pastry", 3).requiresItem("planks", 2),
            task(HeroHairSalon).coins(110).requiresItem("fastfood", 1).requiresItem("clothes", 3),
        });
    // No chain waits for this one. Indexes 1, 5, 6 and 7 have the same items, coins and prizes as
    // those of FAIR_MIX_CHAIN_6, which is finished before this one opens, so a player meets these
    // orders twice. The eight tasks pay 930 coins; indexes 1 and 4 give no prize item.
    chain(MAYOR_MIX_CHAIN_7, "mayor-mix-7")
        .requiresChains({FAIR_MIX_CHAIN_6})
        .tasks({
            task(HeroTeacher)
                .coins(120)
                .requiresItem("tool", 4)
                .requiresItem("clothes", 4)
                .prize("chest-web-pastry", 0),
            task(HeroTeacher).coins(70).requiresItem("toy", 2).requiresItem("pastry", 3),
            task(HeroTeacher).coins(110).requiresItem("fastfood", 3).requiresItem("furniture", 4).prize("xp-item", 1),
            task(HeroTeacher)
                .coins(120)
                .requiresItem("tool", 5)
                .requiresItem("vegetables", 5)
                .prize("chest-web-vegetables", 0),
            task(HeroTeacher).coins(170).requiresItem("paint", 4).requiresItem("planks", 2),
            task(HeroTeacher)
                .coins(120)
                .requiresItem("furniture", 5)
                .requiresItem("tool", 5)
                .prize("chest-web-clothes", 0),
            task(HeroTeacher).coins(110).requiresItem("pastry", 4).requiresItem("vegetables", 3).prize("xp-item", 0),
            task(HeroTeacher).coins(110).requiresItem("fastfood", 3).requiresItem("toy", 2).prize("xp-item", 0),
        });
    // No chain waits for this one. It shares the tasks at indexes 1, 3, 6 and 7 with
    // MAYOR_MIX_CHAIN_7 in items, coins and prizes, and index 0 differs from that chain's in the
    // prize alone. The two are reached by different ways and counted separately. Here too the
    // eight tasks pay 930 coins.
    chain(CAFE_MIX_CHAIN_7, "cafe-mix-7")
        .requiresChains({MOTHER_MIX_CHAIN_6})
        .tasks({
            task(HeroCafeWorker)
                .coins(120)
                .requiresItem("tool", 4)
                .requiresItem("clothes", 4)
                .prize("chest-web-tools", 0),
            task(HeroCafeWorker).coins(70).requiresItem("toy", 2).requiresItem("pastry", 3),
            task(HeroCafeWorker).coins(120).requiresItem("fastfood", 3).requiresItem("clothes", 4).prize("xp-item", 1),
            task(HeroCafeWorker)
                .coins(120)
                .requiresItem("tool", 5)
                .requiresItem("vegetables", 5)
                .prize("chest-web-vegetables", 0),
            task(HeroCafeWorker).coins(160).requiresItem("paint", 4).requiresItem("fastfood", 2),
            task(HeroCafeWorker).coins(120).requiresItem("toy", 3).requiresItem("tool", 5).prize("chest-web-pastry", 0),
            task(HeroCafeWorker).coins(110).requiresItem("pastry", 4).requiresItem("vegetables", 3).prize("xp-item", 0),
            task(HeroCafeWorker).coins(110).requiresItem("fastfood", 3).requiresItem("toy", 2).prize("xp-item", 0),
        });
}

}  // namespace bw
