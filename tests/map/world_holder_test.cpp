/*
 * Runs the start-up step that loads the main and holiday stories into the world holder, and checks
 * the result for good, missing and broken files. The holder is a single instance shared by the
 * whole process, so the fixture resets it around each test. A test points the loader at a folder,
 * steps the engine until the loading task is done, and then reads the holder directly and through
 * WorldStoryData.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "content/tasks/world_story_data.h"
#include "map/world_holder.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_runner.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class WorldHolderTest : public test::EngineFixture {
protected:
    WorldHolderTest() { WorldHolder::Instance().reset(); }
    // This body runs before the base class destructor, so the holder is reset while the engine
    // fixture still exists.
    ~WorldHolderTest() override { WorldHolder::Instance().reset(); }

    // Runs the start-up step over the packaged files of `folder`.
    std::unique_ptr<LoadingTaskRunner> load(const std::filesystem::path& folder) {
        // The data path has to be set before the step runs, because the step reads its files from
        // there.
        engine().application().setDataPath(folder);
        WorldHolder::installStartUpStep();
        auto runner =
            std::make_unique<LoadingTaskRunner>("Test", StartUpServices::current().step("WorldHolder.getLoadingTask"));
        const async::Task<> running = runner->execute();
        stepUntilCompleted(running);
        // The runner is handed back so that a test can read its trace; tests that need only the
        // holder drop it.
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
    // Searching from the holder's position makes sure that both entries come after the WorldHolder
    // entry in the trace.
    const auto tasks = trace.find(") Tasks [", holder);
    const auto holiday = trace.find(") Holiday [", holder);
    EXPECT_NE(tasks, std::string::npos) << trace;
    EXPECT_NE(holiday, std::string::npos) << trace;
}

TEST_F(WorldHolderTest, MissingFilesAreLoggedOnceEachAndReadAsEmptyWorlds) {
    load("tests/fixtures/no_such_folder");
    for (const char* name : {"tasks", "holidayTasks"}) {
        const std::string expected = std::string("Can't load Resource ") + name;
        EXPECT_EQ(std::count_if(logLines().begin(), logLines().end(),
                                [&expected](const test::LogLine& line) { return line.text == expected; }),
                  1)
            << name;
    }
    // The holder itself has no tasks, yet WorldStoryData still returns a record that can be read,
    // with zero tasks and day 0.
    EXPECT_EQ(WorldHolder::Instance().tasks(), nullptr);
    EXPECT_EQ(WorldStoryData::mainTasks()->getTotalTasks(), 0);
    EXPECT_EQ(WorldStoryData::holidayTasks()->maxDayId, 0);
}

TEST_F(WorldHolderTest, ABrokenFileIsLoggedAndKeepsTheWorldAsItWas) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bellwick_world_holder_test";
    std::filesystem::create_directories(folder);
    // The folder name is fixed, so a file left by an interrupted run is overwritten.
    std::filesystem::copy_file("tests/fixtures/story/tasks.json", folder / "tasks.json",
                               std::filesystem::copy_options::overwrite_existing);
    load(folder);
    const SerAllTasksPtr before = WorldHolder::Instance().tasks();
    ASSERT_NE(before, nullptr);
    {
        // The inner block closes the stream, which puts the text on disk before the second load.
        std::ofstream broken(folder / "tasks.json");
        broken << R"({"d": [{"di": 1, "d": "yes", "t": [{"ti": 1}]}]})";
    }
    // Drops the lines of the first load, so the error found below comes from the broken file.
    clearLog();
    load(folder);
    // Compares pointers: the record from the first load must still be in place, not an equal copy
    // or an empty one.
    EXPECT_EQ(WorldHolder::Instance().tasks(), before);
    EXPECT_TRUE(logContains("[WorldHolder] The story \"tasks\" cannot be read", engine::LogLevel::Error));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace bw
