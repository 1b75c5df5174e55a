/*
 * Runs the content lint over the packaged town data and checks two things: the shipped packs pass,
 * and a broken reference is noticed. The first tests read the data folder directly and compare the
 * message list or a few sizes. The parameterised test copies the JSON, translation and atlas files
 * to a temporary folder, swaps one text in one of them, reads the copy through readContentPack and
 * looks for the expected words among the messages of lintContentPack. The shipped data stays
 * untouched, and the rows share nothing but the folder path, which is cleared before use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "town/map/town_scene/content_lint.h"

namespace bw::test {
namespace {

// Relative, so the tests must be started from the directory that contains the data folder.
const std::filesystem::path kData = "data";

// Folds the messages into one text with a newline after each. An empty list gives an empty string,
// so a test can compare with "" and have gtest print the whole list on failure.
std::string joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += problem + "\n";
    return text;
}

TEST(ContentPackLintTest, TheShippedPackHasNoBrokenReference) {
    struct Pair {
        const char* world;
        const char* tasks;
    };
    // Each world is linted with its own task file, while dialogues, art and translations are
    // common to both, so a change to those must suit the two pairs.
    for (const Pair pair : {Pair{"world", "tasks"}, Pair{"world_test", "tasks_test"}}) {
        const ContentPack pack = readContentPack(kData, pair.world, pair.tasks);
        EXPECT_EQ(joined(lintContentPack(pack)), "") << pair.world << " with " << pair.tasks;
    }
}

// A pack with little in it could also be free of broken references, so this pins the amount of
// content. The story counts are exact; the lower bounds leave room for the map to grow.
TEST(ContentPackLintTest, TheMainPackHoldsTheWholeTown) {
    const ContentPack pack = readContentPack(kData, "world", "tasks");
    EXPECT_EQ(pack.tasks.days.size(), 4u);
    EXPECT_EQ(pack.tasks.getTotalTasks(), 12);
    EXPECT_NE(pack.tasks.getCustomTaskById("tutorial-first-game-launch"), nullptr);
    EXPECT_GE(pack.world->graph->getAllVertex().size(), 12u);
    for (const char* group : {"garden", "bench", "cloud_1"})
        EXPECT_TRUE(pack.world->stateGroups.contains(group)) << group;
    // Asserted rather than expected, because front() on an empty vector is undefined.
    ASSERT_EQ(pack.world->cloudGroups.size(), 1u);
    EXPECT_EQ(pack.world->cloudGroups.front()->cloudLock->minLevel, 3);
    std::size_t baked = 0;
    for (const SerGroupPtr& group : pack.world->root->childGroups) {
        // Counts objects lying directly in a baked group right under the root; groups nested
        // deeper add nothing to the sum.
        if (group->bakeGroup) baked += group->childObjects.size();
    }
    EXPECT_GE(baked, 200u);
}

// Each row breaks the shipped pack once, by replacing the first occurrence of a text in one file, and names
// what the lint must then report.
struct Breakage {
    // Used in failure messages and, with spaces turned into underscores, as the test's name, so
    // two rows may not share it.
    const char* rule;
    // Relative to the data folder, and it must be among the files the test copies.
    const char* file;
    // Matched byte for byte, spaces included: the tasks.json rows have a space after the colon,
    // the world.json rows have none. The closing comma in "ti": 1, keeps it from matching an 11 or
    // 12.
    const char* from;
    const char* to;
    // Part of a message is enough, so the wording around it may change.
    const char* expected;
};

// A replacement has to leave readable JSON, since a file that does not read throws before the lint
// runs. The two dependency rows make the same edit with different outcomes: 40 names no task,
// whereas 3 must already lead back to task 1 for the cycle to close.
const Breakage kBreakages[] = {
    {.rule = "task group",
     .file = "tasks.json",
     .from = R"("gi": "bench")",
     .to = R"("gi": "benches")",
     .expected = R"(group "benches" is no state group)"},
    {.rule = "task state",
     .file = "tasks.json",
     .from = R"("st": "fixed")",
     .to = R"("st": "mended")",
     .expected = R"(state "mended" has no look)"},
    {.rule = "decor choice id",
     .file = "tasks.json",
     .from = R"("i1": 11)",
     .to = R"("i1": 14)",
     .expected = "server id 14 has no state"},
    {.rule = "missing dependency",
     .file = "tasks.json",
     .from = R"("ti": 1,)",
     .to = R"("ti": 1, "d": [40],)",
     .expected = "dependency 40 is no task"},
    {.rule = "dependency cycle",
     .file = "tasks.json",
     .from = R"("ti": 1,)",
     .to = R"("ti": 1, "d": [3],)",
     .expected = "closes a cycle"},
    {.rule = "track",
     .file = "tasks.json",
     .from = R"("s1": "garden_front")",
     .to = R"("s1": "garden_back")",
     .expected = R"(track "garden_back")"},
    {.rule = "map object",
     .file = "tasks.json",
     .from = R"("s1": "fountain")",
     .to = R"("s1": "fountains")",
     .expected = R"(object "fountains")"},
    {.rule = "dialogue",
     .file = "tasks.json",
     .from = R"("s1": "d_intro")",
     .to = R"("s1": "d_outro")",
     .expected = R"(dialogue "d_outro")"},
    {.rule = "character",
     .file = "tasks.json",
     .from = R"("s2": "Granny")",
     .to = R"("s2": "Nanny")",
     .expected = R"(character "Nanny")"},
    {.rule = "speaker",
     .file = "dialogs.json",
     .from = R"("h": "Grandpa")",
     .to = R"("h": "Grumpa")",
     .expected = R"(speaker "Grumpa")"},
    {.rule = "day lock",
     .file = "tasks.json",
     .from = R"("cl": "map_cloud_1")",
     .to = R"("cl": "map_cloud_9")",
     .expected = R"(cloud lock "map_cloud_9")"},
    {.rule = "map lock",
     .file = "world.json",
     .from = R"("lockId":"map_cloud_1")",
     .to = R"("lockId":"map_cloud_7")",
     .expected = R"(cloud lock "map_cloud_7")"},
    {.rule = "accessibility edge",
     .file = "world.json",
     .from = "[300014,",
     .to = "[300015,",
     .expected = "300015 is no edge"},
    {.rule = "accessibility id",
     .file = "world.json",
     .from = "[400005,[1,4]]",
     .to = "[400005,[1,9]]",
     .expected = "click id 9"},
    {.rule = "transition look",
     .file = "world.json",
     .from = R"(["$transition-garden_1",2])",
     .to = R"(["$transition-garden_9",2])",
     .expected = R"(transition "$transition-garden_9" has no look)"},
    {.rule = "map sprite",
     .file = "world.json",
     .from = R"("sn":"map/bench_old")",
     .to = R"("sn":"map/bench_rusty")",
     .expected = R"(sprite "map/bench_rusty")"},
    {.rule = "animation frame",
     .file = "world.json",
     .from = R"("map/fountain_2")",
     .to = R"("map/fountain_7")",
     .expected = R"(sprite "map/fountain_7")"},
    {.rule = "state icon",
     .file = "world.json",
     .from = R"(["garden_2","map/garden_2"])",
     .to = R"(["garden_2","map/garden_two"])",
     .expected = R"(sprite "map/garden_two")"},
    {.rule = "task icon",
     .file = "tasks.json",
     .from = R"("i": "task_icons/well")",
     .to = R"("i": "task_icons/wel")",
     .expected = R"(sprite "task_icons/wel")"},
    {.rule = "portrait",
     .file = "dialogs.json",
     .from = R"("di": "portraits/granny_default")",
     .to = R"("di": "portraits/granny_sad")",
     .expected = R"(sprite "portraits/granny_sad")"},
    {.rule = "text key",
     .file = "tasks.json",
     .from = R"("t": "Repair the well")",
     .to = R"("t": "Repair the wall")",
     .expected = R"(text "Repair the wall" is no translation key)"},
    {.rule = "translation",
     .file = "translations/ja.json",
     .from = R"("井戸を修理する")",
     .to = R"("")",
     .expected = "has no ja translation"},
    {.rule = "prize item",
     .file = "tasks.json",
     .from = R"("m": "coins:1")",
     .to = R"("m": "coins:99")",
     .expected = R"(prize item "coins:99")"},
    {.rule = "paid decor price",
     .file = "tasks.json",
     .from = R"("ti": 4,)",
     .to = R"("ti": 4, "pdo": [15],)",
     .expected = "paid decor 15 has no price"},
    {.rule = "first task cost",
     .file = "tasks.json",
     .from = R"("rc": 50)",
     .to = R"("rc": 301)",
     .expected = "costs 301"},
    {.rule = "vertex id",
     .file = "world.json",
     .from = R"({"i":201,)",
     .to = R"({"i":21475,)",
     .expected = "vertex id 21475"},
    {.rule = "border from day 1",
     .file = "world.json",
     .from = R"({"t":2,"p":{"x":-6,"y":0,"z":26},"m":1})",
     .to = R"({"t":2,"p":{"x":-6,"y":0,"z":26},"m":2})",
     .expected = "no border of side 2"},
};

class ContentPackBreakageTest : public testing::TestWithParam<Breakage> {
protected:
    // Binary mode keeps everything outside the replaced text as it was. A file that cannot be
    // opened gives an empty string, and the search for the row's text then fails.
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_P(ContentPackBreakageTest, TheLintNamesTheBrokenReference) {
    const Breakage& breakage = GetParam();
    // The process id keeps test processes running at the same time apart; rows within one process
    // run one after another and reuse the path.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bellwick_lint_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* file : {"world.json", "tasks.json", "dialogs.json"})
        std::filesystem::copy_file(kData / file, folder / file);
    std::filesystem::copy(kData / "translations", folder / "translations");
    std::filesystem::create_directories(folder / "art");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kData / "art")) {
        // Flattens the art tree and copies no images. copy_file throws when the target exists, so
        // two atlases with the same file name in different subfolders would stop the test here.
        if (entry.path().extension() == ".atlas")
            std::filesystem::copy_file(entry.path(), folder / "art" / entry.path().filename());
    }

    std::string text = read(folder / breakage.file);
    const std::size_t at = text.find(breakage.from);
    ASSERT_NE(at, std::string::npos) << breakage.rule << ": the pack no longer holds " << breakage.from;
    // The length is that of the old text in bytes: in UTF-8 the Japanese row takes out 23, seven
    // characters of three bytes and two quotes, and puts back the two quotes alone.
    text.replace(at, std::string(breakage.from).size(), breakage.to);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the lint reads it.
    std::ofstream(folder / breakage.file, std::ios::binary | std::ios::trunc) << text;

    const std::vector<std::string> problems = lintContentPack(readContentPack(folder, "world", "tasks"));
    // The messages are already in memory, so the folder can go before the check.
    std::filesystem::remove_all(folder);
    // Further messages are allowed, as one edit may break several references.
    EXPECT_TRUE(
        std::any_of(problems.begin(), problems.end(),
                    [&](const std::string& problem) { return problem.find(breakage.expected) != std::string::npos; }))
        << breakage.rule << " wanted \"" << breakage.expected << "\" among:\n"
        << joined(problems);
}

INSTANTIATE_TEST_SUITE_P(OncePerRule, ContentPackBreakageTest, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& info) {
                             std::string name;
                             // gtest takes letters, digits and underscores in a parameter name:
                             // "task group" becomes task_group.
                             for (const char c : std::string(info.param.rule)) name += std::isalnum(c) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace bw::test
