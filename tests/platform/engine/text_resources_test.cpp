/*
 * Checks that text files below the application's data folder are found and read by name without
 * their extension. The fixture points the engine's data path at a fresh scratch folder, a test
 * writes files into it, and then asks either for a file's path or for its content. Names go
 * relative to that folder and with forward slashes. The background read gives a task that finishes
 * only while the test keeps stepping the engine.
 */
#include "platform/engine/text_resources.h"
#include "support/engine_fixture.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace bw::engine {
namespace {

class TextResourcesTest : public test::EngineFixture {
protected:
    // The member is constructed before this body runs, so its path already exists here. The load
    // functions take no folder argument and depend on this setting.
    TextResourcesTest() { engine().application().setDataPath(data.path()); }

    test::ScratchFolder data;
};

TEST_F(TextResourcesTest, FindsAResourceByNameWithoutExtension) {
    data.write("dialogs.json", "{\"a\":1}");
    data.write("translations/ru.json", "{\"b\":2}");

    EXPECT_EQ(loadTextResource("dialogs"), "{\"a\":1}");
    EXPECT_EQ(loadTextResource("translations/ru"), "{\"b\":2}");
    EXPECT_EQ(findTextResource(data.path(), "translations/ru"), data / "translations/ru.json");
}

TEST_F(TextResourcesTest, NamesThatMatchNoFileFindNothing) {
    data.write("world.json", "{}");
    data.write("folder/inner.json", "{}");

    // Each name misses for its own reason: an extension is included, only a prefix is given, the
    // match is a folder, the file lies one level deeper, or the last part of the name is empty.
    for (const char* name : {"missing", "world.json", "worl", "folder", "inner", "", "folder/"}) {
        EXPECT_FALSE(findTextResource(data.path(), name)) << name;
    }
}

TEST_F(TextResourcesTest, NamesThatLeaveTheDataFolderFindNothing) {
    test::ScratchFolder outside;
    outside.write("secret.json", "{}");
    data.write("inner/world.json", "{}");
    const std::string escape = "../" + outside.path().filename().string() + "/secret";

    EXPECT_FALSE(findTextResource(data.path(), escape));
    EXPECT_FALSE(findTextResource(data.path(), (outside / "secret").string()));
    // This path would resolve to an existing file inside the data folder and is still refused, so
    // dot parts are rejected as such rather than resolved first.
    EXPECT_FALSE(findTextResource(data.path(), "inner/../inner/world"));
    EXPECT_FALSE(findTextResource(data.path(), "./inner/world"));
}

TEST_F(TextResourcesTest, OfSeveralFilesWithTheNameTheFirstByFileNameIsTaken) {
    // The text file is written first, so taking files in order of creation would give the wrong
    // one. By name, "tasks.json" sorts before "tasks.txt".
    data.write("tasks.txt", "text");
    data.write("tasks.json", "json");
    EXPECT_EQ(loadTextResource("tasks"), "json");
}

TEST_F(TextResourcesTest, TheBackgroundReadCompletesOnTheMainThread) {
    data.write("world.json", std::string(100000, 'w'));
    auto task = loadTextResourceAsync("world");
    bool onMainThread = false;
    // The lambda captures nothing because its object dies at the end of this statement while the
    // coroutine may still be suspended. The task comes in by value, and the flag by reference to a
    // local that outlives the stepping below.
    [](async::Task<std::optional<std::string>> read, bool& mainThread) -> async::Task<> {
        co_await read;
        mainThread = async::Scheduler::require().isMainThread();
    }(task, onMainThread)
                                                                              .forget();

    const std::optional<std::string> text = stepUntilCompleted(task);
    EXPECT_TRUE(onMainThread);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 100000u);
}

TEST_F(TextResourcesTest, TheBackgroundReadOfAMissingResourceGivesNothing) {
    auto task = loadTextResourceAsync("missing");
    // A missing file completes the task with an empty optional, just as a successful read
    // completes it with text.
    EXPECT_FALSE(stepUntilCompleted(task));
}

}  // namespace
}  // namespace bw::engine
