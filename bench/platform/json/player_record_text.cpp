/*
 * Generates the JSON texts that the benchmarks parse and print. Small builders make cells, boards,
 * a profile and save actions, and the two public functions assemble them and print the result. All
 * random values come from one generator object passed by reference, which starts from the same
 * state on each public call. The order of the draws is therefore part of the output: adding,
 * removing or moving one changes the values drawn after it.
 */
#include "player_record_text.h"

#include <cstdint>
#include <string>

#include "core/json/json_object.h"

namespace bw::bench {
namespace {

// Small deterministic generator, so every run measures the same document.
class Draws {
public:
    std::uint32_t next() {
        // The product wraps modulo 2^64, which is well defined for unsigned numbers. The low bits
        // of such a generator repeat quickly, so the shift keeps only the top 31.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    // The bound must be above zero, as it is the divisor. Results run from 0 to bound - 1, so
    // below(7) gives 0 to 6, which fits the seven words.
    std::int32_t below(std::int32_t bound) {
        return static_cast<std::int32_t>(next() % static_cast<std::uint32_t>(bound));
    }
    std::string word() {
        static constexpr const char* kWords[] = {"farm", "orchard", "bakery", "mill", "harbor", "lantern", "meadow"};
        return kWords[below(7)] + std::string("_") + std::to_string(below(1000));
    }

private:
    std::uint64_t state_ = 42;
};

JSONObject cell(Draws& draws, int x, int y) {
    JSONObject obj;
    obj.set("x", x);
    obj.set("y", y);
    obj.set("item", 100 + draws.below(400));
    obj.set("since", std::int64_t{1700000000000} + draws.below(100000000));
    // Dividing by 64 gives fractions that a float holds exactly, such as 100 / 64 = 1.5625. The
    // key appears in about a quarter of the cells, so cells differ in shape.
    if (draws.below(4) == 0) obj.set("speed", static_cast<float>(draws.below(1000)) / 64.0f);
    if (draws.below(8) == 0) obj.set("locked", true);
    return obj;
}

JSONObject board(Draws& draws, int id) {
    JSONArray cells;
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 9; ++x) cells.Add(cell(draws, x, y));
    }
    JSONObject table;
    table.set("width", 9);
    table.set("height", 11);
    table.set("cells", cells);
    JSONObject obj;
    obj.set("id", id);
    // Adding the id to a twelve-digit number keeps the last group twelve digits long: id 5 ends in
    // 700000000005.
    obj.set("revisionId", "0f8fad5b-d9cb-469f-a165-" + std::to_string(700000000000 + id));
    obj.set("name", draws.word());
    obj.set("table", table);
    return obj;
}

JSONObject profile(Draws& draws) {
    JSONObject obj;
    // The quotes need escaping and the last letter is two bytes of UTF-8, so both cases occur in
    // the text.
    obj.set("name", "Player \"One\" \xc3\xa9");
    obj.set("level", 37);
    obj.set("xp", std::int64_t{123456789});
    obj.set("avatar", draws.word());
    JSONArray balances;
    for (int i = 0; i < 12; ++i) {
        JSONArray pair;
        // Builds [word, number] pairs directly on the nodes, so one array mixes a string with a
        // number.
        pair.root()->asArray()->push_back(json::Node::makeString(draws.word()));
        pair.root()->asArray()->push_back(json::Node::makeNumber(json::Number::fromInt(draws.below(100000))));
        balances.root()->asArray()->push_back(pair.root());
    }
    obj.set("balances", balances);
    return obj;
}

// The content of a board cell as the game stores it: an item id and the item's counters.
JSONObject cellContent(Draws& draws) {
    JSONObject content;
    content.set("item", draws.word());
    if (draws.below(3) == 0) content.set("productionLimit", 1 + draws.below(30));
    if (draws.below(3) == 0) content.set("remainingItems", 1 + draws.below(12));
    if (draws.below(2) == 0) content.set("lastRespawn", std::int64_t{1700000000000} + draws.below(100000000));
    if (draws.below(10) == 0) content.set("blockingLayers", 1 + draws.below(2));
    return content;
}

JSONArray contents(Draws& draws, int count) {
    JSONArray array;
    for (int i = 0; i < count; ++i) array.Add(cellContent(draws));
    return array;
}

// A full 7 x 9 board as the game stores it: a few cells empty, the rest holding an item.
JSONObject storedBoard(Draws& draws) {
    JSONArray cells;
    for (int i = 0; i < 7 * 9; ++i) {
        JSONObject cell;
        // About one cell in eight gets no content but is still added as an empty object, so the
        // array keeps its 63 entries and a cell's index still gives its place.
        if (draws.below(8) != 0) cell.set("content", cellContent(draws));
        cells.Add(cell);
    }
    JSONObject table;
    table.set("width", 7);
    table.set("height", 9);
    table.set("mergesSinceLastBubble", draws.below(20));
    table.set("cells", cells);
    table.set("pendingContent", contents(draws, 10));
    table.set("inventory", contents(draws, 48));
    table.set("inventoryCapacity", 48);
    JSONObject obj;
    obj.set("id", "main_board");
    obj.set("revisionId", "3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    obj.set("table", table);
    return obj;
}

// A board-save action; its data is drawn after its time.
template <class MakeData>
JSONObject boardSaveAction(Draws& draws, MakeData makeData) {
    JSONObject action;
    action.set("actionType", "merge.table.table-save");
    action.set("time", std::int64_t{1700000000000} + draws.below(1000000));
    action.set("apiVersion", "2.0");
    // Taking a callable delays the data's draws until here. A finished object passed as an
    // argument would have been drawn before the time.
    action.set("data", makeData());
    return action;
}

}  // namespace

std::string playerRecordText(std::size_t approximateBytes) {
    Draws draws;
    JSONObject player;
    player.set("fullId", "device:5d1e2f3a-0000-4000-8000-000000000001");
    player.set("created", std::int64_t{1690000000000});
    player.set("profile", profile(draws));
    JSONArray boards;
    JSONArray actions;
    JSONObject merge;
    // The arrays are attached while empty and filled in the loop below, which counts on the player
    // still sharing them. With copies the printed size would not grow and the loop would not end.
    merge.set("boards", boards);
    player.set("merge", merge);
    player.set("pendingActions", actions);
    for (int id = 0; player.ToString().size() < approximateBytes; ++id) {
        // Grows in steps of one board plus a few pending actions; the size check prints the whole record.
        for (int i = 0; i < 8; ++i) boards.Add(board(draws, id * 8 + i));
        for (int i = 0; i < 20; ++i) {
            actions.Add(boardSaveAction(draws, [&] { return cell(draws, draws.below(9), draws.below(11)); }));
        }
    }
    return player.ToString();
}

std::string boardActionText() {
    // A generator of its own makes this text independent of any earlier playerRecordText call.
    Draws draws;
    return boardSaveAction(draws, [&] { return storedBoard(draws); }).ToString();
}

}  // namespace bw::bench
