/*
 * Runs the content lint over the shipped game data, which must give no problems, and then over
 * copies of it that are each broken in one place, which must give the expected problem. The
 * breakages are rows of a table, and a parameterized test turns each row into a test of its own:
 * it copies the pack to a temporary folder, edits one file, and searches the reported problems for
 * the row's text. The shipped files are only read. Because the edits look for literal text, a
 * change to the shipped data can require a change to the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "content_lint.h"

namespace bw::test {
namespace {

// A relative path: the tests have to run from the directory that contains the data folder.
const std::filesystem::path kData = "data";

// No problems gives an empty string, so comparing the result with "" prints the whole list of
// problems when the check fails.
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
    // Each world is linted with its own task file, since references run between the two.
    for (const Pair pair : {Pair{"world", "tasks"}, Pair{"world_test", "tasks_test"}}) {
        const ContentPack pack = readContentPack(kData, pair.world, pair.tasks);
        EXPECT_EQ(joined(lintContentPack(pack)), "") << pair.world << " with " << pair.tasks;
    }
}

// Guards against a pack that passes the lint only because content has dropped out of it: an empty
// pack has few references that could be broken.
TEST(ContentPackLintTest, TheMainPackHoldsTheWholeTown) {
    const ContentPack pack = readContentPack(kData, "world", "tasks");
    EXPECT_EQ(pack.tasks.days.size(), 4u);
    EXPECT_EQ(pack.tasks.getTotalTasks(), 12);
    EXPECT_NE(pack.tasks.getCustomTaskById("tutorial-first-game-launch"), nullptr);
    EXPECT_GE(pack.world->graph->getAllVertex().size(), 12u);
    for (const char* group : {"garden", "bench", "cloud_1"})
        EXPECT_TRUE(pack.world->stateGroups.contains(group)) << group;
    // ASSERT rather than EXPECT, because the next line reads the first element.
    ASSERT_EQ(pack.world->cloudGroups.size(), 1u);
    EXPECT_EQ(pack.world->cloudGroups.front()->cloudLock->minLevel, 3);
    std::size_t baked = 0;
    // Counts only the objects directly in the root's child groups that are marked for baking;
    // objects in groups nested deeper are not included.
    for (const SerGroupPtr& group : pack.world->root->childGroups) {
        if (group->bakeGroup) baked += group->childObjects.size();
    }
    EXPECT_GE(baked, 200u);
}

// Each row breaks the shipped pack once, by replacing the first occurrence of a text in one file, and names
// what the lint must then report.
struct Breakage {
    // Becomes the test's name, so it must stay unique in the table even after its spaces are
    // turned into underscores.
    const char* rule;
    // Relative to the pack folder, and one of the files the test copies there.
    const char* file;
    // Matched byte for byte, spacing included. Note that world.json is written without spaces
    // after its colons, while tasks.json has them.
    const char* from;
    const char* to;
    // Only a part of the problem's text, so the lint may word the rest of its message freely.
    const char* expected;
};

// Most rows swap a name or number for one that does not exist. Others add a field: the cycle row
// gives task 1 a dependency on task 3, and the missing dependency row gives it one on task 40. The
// replacement must leave the file readable, or the row would test the reader and not the lint
// rule.
const Breakage kBreakages[] = {
    {"task group", "tasks.json", R"("gi": "bench")", R"("gi": "benches")", R"(group "benches" is no state group)"},
    {"task state", "tasks.json", R"("st": "fixed")", R"("st": "mended")", R"(state "mended" has no look)"},
    {"decor choice id", "tasks.json", R"("i1": 11)", R"("i1": 14)", "server id 14 has no state"},
    {"missing dependency", "tasks.json", R"("ti": 1,)", R"("ti": 1, "d": [40],)", "dependency 40 is no task"},
    {"dependency cycle", "tasks.json", R"("ti": 1,)", R"("ti": 1, "d": [3],)", "closes a cycle"},
    {"track", "tasks.json", R"("s1": "garden_front")", R"("s1": "garden_back")", R"(track "garden_back")"},
    {"map object", "tasks.json", R"("s1": "fountain")", R"("s1": "fountains")", R"(object "fountains")"},
    {"dialogue", "tasks.json", R"("s1": "d_intro")", R"("s1": "d_outro")", R"(dialogue "d_outro")"},
    {"character", "tasks.json", R"("s2": "Granny")", R"("s2": "Nanny")", R"(character "Nanny")"},
    {"speaker", "dialogs.json", R"("h": "Grandpa")", R"("h": "Grumpa")", R"(speaker "Grumpa")"},
    {"day lock", "tasks.json", R"("cl": "map_cloud_1")", R"("cl": "map_cloud_9")", R"(cloud lock "map_cloud_9")"},
    {"map lock", "world.json", R"("lockId":"map_cloud_1")", R"("lockId":"map_cloud_7")", R"(cloud lock "map_cloud_7")"},
    {"accessibility edge", "world.json", "[300014,", "[300015,", "300015 is no edge"},
    {"accessibility id", "world.json", "[400005,[1,4]]", "[400005,[1,9]]", "click id 9"},
    {"transition look", "world.json", R"(["$transition-garden_1",2])", R"(["$transition-garden_9",2])",
     R"(transition "$transition-garden_9" has no look)"},
    {"map sprite", "world.json", R"("sn":"map/bench_old")", R"("sn":"map/bench_rusty")", R"(sprite "map/bench_rusty")"},
    {"animation frame", "world.json", R"("map/fountain_2")", R"("map/fountain_7")", R"(sprite "map/fountain_7")"},
    {"state icon", "world.json", R"(["garden_2","map/garden_2"])", R"(["garden_2","map/garden_two"])",
     R"(sprite "map/garden_two")"},
    {"task icon", "tasks.json", R"("i": "task_icons/well")", R"("i": "task_icons/wel")", R"(sprite "task_icons/wel")"},
    {"portrait", "dialogs.json", R"("di": "portraits/granny_default")", R"("di": "portraits/granny_sad")",
     R"(sprite "portraits/granny_sad")"},
    {"text key", "tasks.json", R"("t": "Repair the well")", R"("t": "Repair the wall")",
     R"(text "Repair the wall" is no translation key)"},
    {"translation", "translations/ja.json", R"("井戸を修理する")", R"("")", "has no ja translation"},
    {"prize item", "tasks.json", R"("m": "coins:1")", R"("m": "coins:99")", R"(prize item "coins:99")"},
    {"paid decor price", "tasks.json", R"("ti": 4,)", R"("ti": 4, "pdo": [15],)", "paid decor 15 has no price"},
    {"first task cost", "tasks.json", R"("rc": 50)", R"("rc": 301)", "costs 301"},
    {"vertex id", "world.json", R"({"i":201,)", R"({"i":21475,)", "vertex id 21475"},
    {"border from day 1", "world.json", R"({"t":2,"p":{"x":-6,"y":0,"z":26},"m":1})",
     R"({"t":2,"p":{"x":-6,"y":0,"z":26},"m":2})", "no border of side 2"},
};

class ContentPackBreakageTest : public testing::TestWithParam<Breakage> {
protected:
    // Binary mode here and in the write below keeps every byte outside the replaced text as it
    // was, line ends included.
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_P(ContentPackBreakageTest, TheLintNamesTheBrokenReference) {
    const Breakage& breakage = GetParam();
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Within one process the cases run one after another and reuse the name.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bellwick_lint_" + std::to_string(::getpid()));
    // Clears what an earlier run may have left, since copy_file fails on a file that already
    // exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* file : {"world.json", "tasks.json", "dialogs.json"})
        std::filesystem::copy_file(kData / file, folder / file);
    std::filesystem::copy(kData / "translations", folder / "translations");
    std::filesystem::create_directories(folder / "art");
    // Only the atlas files are copied, without the images. They all land directly in art, whatever
    // subfolder they came from, so their file names must differ from one another.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kData / "art")) {
        if (entry.path().extension() == ".atlas")
            std::filesystem::copy_file(entry.path(), folder / "art" / entry.path().filename());
    }

    std::string text = read(folder / breakage.file);
    const std::size_t at = text.find(breakage.from);
    // Without this check, a row whose text has left the pack would go on to replace at npos, which
    // throws and does not say which row is out of date.
    ASSERT_NE(at, std::string::npos) << breakage.rule << ": the pack no longer holds " << breakage.from;
    // Both find and size count bytes, so text outside ASCII works too: the seven Japanese
    // characters of the translation row are 21 bytes in UTF-8, 23 with the quotes.
    text.replace(at, std::string(breakage.from).size(), breakage.to);
    // The stream is a temporary that is closed at the end of this statement, so the edit is on
    // disk before the lint reads the folder.
    std::ofstream(folder / breakage.file, std::ios::binary | std::ios::trunc) << text;

    const std::vector<std::string> problems = lintContentPack(readContentPack(folder, "world", "tasks"));
    std::filesystem::remove_all(folder);
    // One breakage may cause several problems, so it is enough that one of them contains the
    // expected text.
    EXPECT_TRUE(
        std::any_of(problems.begin(), problems.end(),
                    [&](const std::string& problem) { return problem.find(breakage.expected) != std::string::npos; }))
        << breakage.rule << " wanted \"" << breakage.expected << "\" among:\n"
        << joined(problems);
}

INSTANTIATE_TEST_SUITE_P(OncePerRule, ContentPackBreakageTest, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores: "border
                             // from day 1" becomes "border_from_day_1".
                             for (const char c : std::string(info.param.rule)) name += std::isalnum(c) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace bw::test
