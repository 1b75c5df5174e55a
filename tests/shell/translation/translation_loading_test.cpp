/*
 * Drives the loading of translations through the loading-task runner and checks which texts the
 * lookup gives before, during and after it. A test saves a language, steps frames until the task
 * tree has ended, then reads Translation::_ and the captured log. The translation state belongs to
 * the process and not to a test, so the fixture resets it on both sides of a test. A derived
 * fixture points the engine at a scratch folder, so that its tests can feed in a language file
 * that is too long, missing or cut off; the texts then fall back to their keys.
 */
#include "shell/translation/translation_loading.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/resources/json_resource.h"
#include "core/translation/json_translation_engine.h"
#include "core/translation/translation.h"
#include "platform/engine/preferences.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/translation/translation_loading_tasks.h"
#include "support/engine_fixture.h"
#include "support/scratch_folder.h"

namespace bw {
namespace {

using engine::LogLevel;

class TranslationLoadingTest : public test::EngineFixture {
protected:
    TranslationLoadingTest() {
        engine::Preferences::setCurrent(nullptr);
        // A test that ran earlier in this process may have left a language loaded; without the
        // reset a text could come out translated before this test has loaded anything.
        Translation::resetProcessState();
    }
    ~TranslationLoadingTest() override { Translation::resetProcessState(); }

    // Runs the tree to its end, forks included.
    void run(ILoadingTaskV2Ptr task) {
        LoadingTaskRunner runner("TranslationTest", std::move(task));
        const auto execution = runner.execute();
        while (!execution.isCompleted() && stepAndGiveThePoolTime()) {
        }
        execution.result();
    }
    // The files are read on the thread pool, which needs real time however fast the frames go.
    // False, with a failure, once too many frames have passed.
    bool stepAndGiveThePoolTime() {
        // The counter is not set back between runs, so all the runs of one test share the 5000
        // frames.
        if (++steps_ > kMaxSteps) {
            ADD_FAILURE() << "the loading did not end";
            return false;
        }
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }
    // The game's step, followed by a task that waits for the translations and notes what it sees.
    void runGameStepAndWait() {
        auto list = std::make_shared<LoadingTaskListV2>("test");
        list->addTask(TranslationLoading::getLoadingTask(), 1);
        // The list reaches "after" only when the requirement is finished; without this wait the
        // text could be noted while the files are still being read.
        list->addTask(LoadingTaskV2::waitFor(TranslationLoadingTasks::loadingRequirement()), 1);
        list->addTask(LoadingTaskV2::create("after", [this] { textAfterWait_ = Translation::_("h"); }), 1);
        run(list);
    }
    int languageReads() const {
        int reads = 0;
        // The comparison adds 1 or 0 per line. The key file is logged with the same prefix, so it
        // counts as a read as well.
        for (const auto& line : logLines()) reads += line.text.starts_with("[TranslationStorage] load language:");
        return reads;
    }

    static constexpr int kMaxSteps = 5000;
    std::string textAfterWait_;
    int steps_ = 0;
};

TEST_F(TranslationLoadingTest, GameStepLoadsTheChosenLanguageAndFinishesTheRequirement) {
    Translation::saveLanguage("ru");
    EXPECT_EQ(Translation::_("h"), "h");
    runGameStepAndWait();
    EXPECT_EQ(textAfterWait_, "ч");
    EXPECT_TRUE(Translation::isInitDone());
    EXPECT_EQ(Translation::language(), "ru");
    EXPECT_EQ(JsonTranslationEngine::activeLanguage(), "ru");
    EXPECT_TRUE(logContains("[TranslationStorage] load language:keys", LogLevel::Log));
    EXPECT_TRUE(logContains("[TranslationStorage] load language:ru", LogLevel::Log));
}

TEST_F(TranslationLoadingTest, TextsShowTheirKeysUntilTheForkHasFinished) {
    Translation::saveLanguage("de");
    LoadingTaskRunner runner("TranslationTest", TranslationLoading::getLoadingTask());
    const auto task = runner.execute();
    std::vector<std::string> seen;
    // The first text is taken before any frame has passed, and a second one only if the task is
    // still running then. Two or more entries therefore prove that loading spans frames and does
    // not end inside execute().
    do {
        seen.push_back(Translation::_("m"));
    } while (!task.isCompleted() && stepAndGiveThePoolTime());
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), "m");
    EXPECT_EQ(Translation::_("m"), "Min");
}

TEST_F(TranslationLoadingTest, LanguagesLoadedBeforeAreNotReadAgain) {
    Translation::saveLanguage("ru");
    runGameStepAndWait();
    // One read for the key file and one for "ru".
    EXPECT_EQ(languageReads(), 2);

    Translation::saveLanguage("fr");
    // Drops the active language but keeps the tables already read, which is why "fr" costs one
    // more read, its own file, and the key file none.
    Translation::resetLanguage();
    run(TranslationLoadingTasks::getLoadingTaskV2());
    EXPECT_EQ(languageReads(), 3);
    EXPECT_EQ(Translation::_("m"), "min");

    Translation::saveLanguage("ru");
    Translation::resetLanguage();
    // After the reset the key shows again until a loading task has run, even though the Russian
    // table is still held.
    EXPECT_EQ(Translation::_("m"), "m");
    run(TranslationLoadingTasks::getLoadingTaskV2());
    // Going back to "ru" leaves the count at 3: the table comes from memory and only becomes
    // active again.
    EXPECT_EQ(languageReads(), 3);
    EXPECT_EQ(Translation::_("m"), "м");
}

class TranslationFilesTest : public TranslationLoadingTest {
protected:
    TranslationFilesTest() {
        engine().application().setDataPath(data_.path());
        Translation::Instance().setSupportedLanguages({"en", "de"});
        Translation::Instance().setStorageEngine(Translation::StorageEngine::JsonStorage);
        Translation::saveLanguage("de");
    }

    // Built before the constructor's body runs, so its path can be handed to the engine there.
    test::ScratchFolder data_;
};

// Lines pair with keys by position, so a file of another length can't be matched up. Here 3 keys
// meet 4 values, the heading entry counted in both, and the whole file is dropped: even "Play",
// which has a line, stays English.
TEST_F(TranslationFilesTest, LanguageFileOfAnotherLengthIsRejected) {
    data_.write("translations/keys.json", R"({"values":["keys","Play","Shop"]})");
    data_.write("translations/de.json", R"({"values":["de","Spielen","Laden","Extra"]})");
    run(TranslationLoadingTasks::getLoadingTaskV2());
    EXPECT_TRUE(Translation::isInitDone());
    EXPECT_TRUE(logContains("Building translation dictionary. Key=3 Values=4"));
    EXPECT_TRUE(logContains("[TranslationStorage]", LogLevel::Error));
    EXPECT_EQ(Translation::_("Play"), "Play");
    // This text is no key at all, yet its placeholder is still filled in.
    EXPECT_EQ(Translation::_("{n} in the Shop", {{"n", "2"}}), "2 in the Shop");
}

TEST_F(TranslationFilesTest, MissingLanguageFileShowsTheKeys) {
    data_.write("translations/keys.json", R"({"values":["keys","Play"]})");
    run(TranslationLoadingTasks::getLoadingTaskV2());
    EXPECT_TRUE(logContains("Can't load Resource translations/de", LogLevel::Exception));
    EXPECT_TRUE(Translation::isInitDone());
    EXPECT_EQ(Translation::_("Play"), "Play");
}

TEST_F(TranslationFilesTest, BrokenLanguageFileShowsTheKeysAndLoadingGoesOn) {
    data_.write("translations/keys.json", R"({"values":["keys","Play"]})");
    // The text stops after the second string, with neither the array nor the object closed.
    data_.write("translations/de.json", R"({"values":["de", "Spielen")");
    run(TranslationLoadingTasks::getLoadingTaskV2());
    EXPECT_TRUE(Translation::isInitDone());
    EXPECT_EQ(Translation::_("Play"), "Play");
}

// The packaged files: every supported language has a file that pairs with the key file.
TEST_F(TranslationLoadingTest, PackagedFilesPairWithTheKeyFile) {
    TranslationLoading::configureGameTranslation();
    const auto keys = JsonResource::readResourceFromFile<SingleLanguage>("translations/keys").values;
    ASSERT_GT(keys.size(), 1u);
    // The elements are turned into std::string because the list holds plain character pointers,
    // which can't be joined to "translations/" with +.
    for (const std::string language : {"en", "ru", "de", "fr", "es", "pt", "it", "ja", "zh_CN", "zh_TW", "ko"}) {
        const auto values = JsonResource::readResourceFromFile<SingleLanguage>("translations/" + language).values;
        EXPECT_EQ(values.size(), keys.size()) << language;
        const TranslationTable table = TranslationStorage::buildDictionary(keys, values);
        // The first entry names the file and is no text, so it gets no place in the table: 3
        // entries would give 2 translations.
        EXPECT_EQ(table.size(), keys.size() - 1) << language << ": every text has a translation";
    }
    EXPECT_FALSE(logContains("", LogLevel::Error));
}

}  // namespace
}  // namespace bw
