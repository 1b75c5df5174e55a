/*
 * Checks how WorldHolder fills itself from a folder holding the map, the two stories and the
 * dialogues. Most tests go through load, which runs the start-up step to its end; the last one
 * calls loadWorld directly. The holder is a single shared object, so it is reset before and after
 * each test. Within a test it keeps its records between loads, which is how the tests see what a
 * failed second read leaves behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "game/content/tasks/world_story_data.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_runner.h"
#include "support/engine_fixture.h"
#include "town/map/world_holder.h"

namespace bw {
namespace {

class WorldHolderTest : public test::EngineFixture {
protected:
    WorldHolderTest() { WorldHolder::Instance().reset(); }
    ~WorldHolderTest() override { WorldHolder::Instance().reset(); }

    // Runs the start-up step over the packaged files of `folder`.
    std::unique_ptr<LoadingTaskRunner> load(const std::filesystem::path& folder) {
        // The path has to be set before the step runs, since the step reads its files from there.
        engine().application().setDataPath(folder);
        WorldHolder::installStartUpStep();
        auto runner =
            std::make_unique<LoadingTaskRunner>("Test", StartUpServices::current().step("WorldHolder.getLoadingTask"));
        // The task is kept in a local until it has completed; the engine must be stepped meanwhile
        // for the loading to advance.
        const async::Task<> running = runner->execute();
        stepUntilCompleted(running);
        // Handed back so that a test can still read the trace of the finished run.
        return runner;
    }
};

TEST_F(WorldHolderTest, TheStepReadsBothStoriesForTheTaskModel) {
    const auto runner = load("tests/fixtures/story");
    EXPECT_EQ(WorldStoryData::installed(), &WorldHolder::Instance());
    ASSERT_NE(WorldHolder::Instance().tasks(), nullptr);
    ASSERT_NE(WorldHolder::Instance().holidayTasks(), nullptr);
    EXPECT_EQ(WorldStoryData::mainTasks()->getTotalTasks(), 10);
    EXPECT_EQ(WorldStoryData::holidayTasks()->getTotalTasks(), 2);
    EXPECT_EQ(WorldStoryData::mainTasks(), WorldHolder::Instance().tasks()) << "the very record is shared";

    const std::string trace = runner->mainTrace().toStringTrace();
    const auto holder = trace.find(") WorldHolder [");
    ASSERT_NE(holder, std::string::npos) << trace;
    // Both searches start at the holder's heading, so an entry of the same name earlier in the
    // trace does not count.
    const auto tasks = trace.find(") Tasks [", holder);
    const auto holiday = trace.find(") Holiday [", holder);
    EXPECT_NE(tasks, std::string::npos) << trace;
    EXPECT_NE(holiday, std::string::npos) << trace;
}

TEST_F(WorldHolderTest, MissingFilesAreLoggedOnceEachAndReadAsEmptyWorlds) {
    load("tests/fixtures/no_such_folder");
    for (const char* name : {"tasks", "holidayTasks"}) {
        const std::string expected = std::string("Can't load Resource ") + name;
        const auto lines = logLines();
        // Counts exact matches instead of looking for one, so a file reported twice fails as well.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&expected](const test::LogLine& line) { return line.text == expected; }),
                  1)
            << name;
    }
    EXPECT_EQ(WorldHolder::Instance().tasks(), nullptr);
    // The holder itself has null here, yet WorldStoryData still returns a record that can be read,
    // with no tasks and day 0.
    EXPECT_EQ(WorldStoryData::mainTasks()->getTotalTasks(), 0);
    EXPECT_EQ(WorldStoryData::holidayTasks()->maxDayId, 0);
}

TEST_F(WorldHolderTest, ABrokenFileIsLoggedAndKeepsTheWorldAsItWas) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bellwick_world_holder_test";
    std::filesystem::create_directories(folder);
    // Only this file is copied, so the first load also logs the missing ones; clearLog below
    // removes those lines before the second load.
    std::filesystem::copy_file("tests/fixtures/story/tasks.json", folder / "tasks.json",
                               std::filesystem::copy_options::overwrite_existing);
    load(folder);
    const SerAllTasksPtr before = WorldHolder::Instance().tasks();
    ASSERT_NE(before, nullptr);
    {
        // The inner block closes the stream, so the text is on disk before the next load. It is
        // well-formed JSON, so the read fails on its content and not on its syntax.
        std::ofstream broken(folder / "tasks.json");
        broken << R"({"d": [{"di": 1, "d": "yes", "t": [{"ti": 1}]}]})";
    }
    clearLog();
    load(folder);
    // Compares pointers: the earlier record itself must remain, not an equal copy.
    EXPECT_EQ(WorldHolder::Instance().tasks(), before);
    EXPECT_TRUE(logContains("[WorldHolder] The story \"tasks\" cannot be read", engine::LogLevel::Error));
    std::filesystem::remove_all(folder);
}

TEST_F(WorldHolderTest, TheStepReadsTheShippedPackInFourReadsSideBySide) {
    const auto runner = load("data");
    const WorldHolder& holder = WorldHolder::Instance();
    ASSERT_NE(holder.world(), nullptr);
    EXPECT_TRUE(holder.world()->stateGroups.contains("garden"));
    ASSERT_NE(holder.tasks(), nullptr);
    EXPECT_EQ(holder.tasks()->getTotalTasks(), 12);
    ASSERT_NE(holder.holidayTasks(), nullptr);
    EXPECT_EQ(holder.holidayTasks()->getTotalTasks(), 0);
    ASSERT_NE(holder.dialogs(), nullptr);
    EXPECT_NE(holder.dialogs()->getDialog("d_intro"), nullptr);

    const std::string trace = runner->mainTrace().toStringTrace();
    const auto list = trace.find(") WorldHolder [");
    ASSERT_NE(list, std::string::npos) << trace;
    // Each search starts at the heading, so the four reads may be listed in any order below it.
    for (const char* read : {") World [", ") Tasks [", ") Dialogs [", ") Holiday ["})
        EXPECT_NE(trace.find(read, list), std::string::npos) << read << " in " << trace;
}

TEST_F(WorldHolderTest, WithoutTheMapTheOtherFilesStillLoad) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bellwick_world_holder_no_map";
    // Leftovers of an interrupted run go first; a world.json among them would let the map load.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* file : {"tasks.json", "holidayTasks.json", "dialogs.json"})
        std::filesystem::copy_file(std::filesystem::path("data") / file, folder / file);
    load(folder);
    // The folder is removed before the checks, so a failing one cannot leave it behind. The
    // results are already in memory.
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(logContains("Can't load Resource world"));
    EXPECT_EQ(WorldHolder::Instance().world(), nullptr);
    EXPECT_NE(WorldHolder::Instance().tasks(), nullptr);
    EXPECT_NE(WorldHolder::Instance().dialogs(), nullptr);
}

TEST_F(WorldHolderTest, AMapWithoutItsTreeIsLoggedAndKeepsTheMapAsItWas) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bellwick_world_holder_broken_map";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file("data/world_test.json", folder / "world.json");
    load(folder);
    const std::shared_ptr<const SerWorld> before = WorldHolder::Instance().world();
    ASSERT_NE(before, nullptr);
    // The unnamed stream closes at the end of this statement, before load reads the file.
    std::ofstream(folder / "world.json", std::ios::trunc) << R"({"graph": {}, "graphAccessibility": {}})";
    load(folder);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(WorldHolder::Instance().world(), before);
    EXPECT_TRUE(logContains("[WorldHolder] The map \"world\" cannot be read", engine::LogLevel::Error));
}

TEST_F(WorldHolderTest, TheDeveloperLoadSwitchesToTheTestFilesAndKeepsTheDialogues) {
    engine().application().setDataPath("data");
    WorldHolder& holder = WorldHolder::Instance();
    int calls = 0;
    // The callback has already run when loadWorld returns, so this path needs no engine steps.
    holder.loadWorld([&calls] { ++calls; }, false);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(holder.world(), nullptr);
    ASSERT_NE(holder.tasks(), nullptr);
    ASSERT_NE(holder.dialogs(), nullptr);
    EXPECT_EQ(holder.tasks()->getTotalTasks(), 12);
    // Holding these pointers keeps the old records alive, so a new map cannot turn up at the same
    // address and pass for the old one.
    const auto world = holder.world();
    const auto dialogs = holder.dialogs();

    // Same mode and already loaded: the call keeps the records, and an empty callback is accepted.
    holder.loadWorld(nullptr, false);
    EXPECT_EQ(holder.world(), world) << "nothing is read again";

    // Changing the mode forces a new read of the map and the stories, and the main story goes from
    // 12 tasks to 1. The dialogues stay the same object.
    holder.loadWorld([&calls] { ++calls; }, true);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(holder.isDebug());
    ASSERT_NE(holder.world(), nullptr);
    EXPECT_NE(holder.world(), world);
    EXPECT_FALSE(holder.world()->stateGroups.contains("bench")) << "the small test map";
    EXPECT_EQ(holder.tasks()->getTotalTasks(), 1);
    EXPECT_NE(holder.holidayTasks(), nullptr);
    EXPECT_EQ(holder.dialogs(), dialogs);
}

}  // namespace
}  // namespace bw
