/*
 * Checks the pieces of the start-up one at a time: the tasks run on every scene opening, the
 * consent flow and the list of one-time requirements. Tests swap entries of StartUpServices for
 * recording or withheld ones, build a small task list around the task in question and step frames
 * until its runner completes. Results are read from the ids in ran, from markers and from the log,
 * so the order of entries matters as much as their presence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/entry/every_scene_loading.h"
#include "shell/entry/initial_game_loader.h"
#include "shell/entry/resources_loading.h"
#include "shell/entry/start_up_services.h"
#include "shell/loading/loading_task_list_v2.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/loading/loading_task_v2.h"
#include "shell/loading_scene/entry_fixture.h"
#include "shell/loading_scene/load_game_services.h"
#include "shell/loading_scene/loading_scene.h"
#include "shell/translation/translation_loading_tasks.h"

namespace bw {
namespace {

// Adds a marker log and task helpers to EntryFixture. The base constructor resets the services
// before this one runs, so the marker hook set here survives into the test body.
class StartUpTest : public test::EntryFixture {
protected:
    StartUpTest() {
        StartUpServices::current().setAnrMarker = [this](const std::string& marker) { markers.push_back(marker); };
    }

    // Runs `task` on its own runner until it has ended.
    void run(ILoadingTaskV2Ptr task, int maxFrames = 600) {
        // The runner is held in a local until stepping ends, because the task is spread over many
        // frames.
        auto runner = std::make_shared<LoadingTaskRunner>("test", std::move(task));
        stepUntilCompleted(runner->execute(), maxFrames);
    }

    // A step that records its id when it runs.
    StartUpServices::StepFactory recording(const std::string& stepId) {
        // Both lambdas copy stepId, since they are called long after recording() has returned; ran
        // belongs to the fixture and is reached through this.
        return [this, stepId] { return LoadingTaskV2::create(stepId, [this, stepId] { ran.push_back(stepId); }); };
    }

    std::vector<std::string> markers;
};

// A number is taken when the task is created, while the marker is written when it runs. With first
// = 7, town gets 7 and board 8 before either runs, and a pop-up asked for then carries 8, the
// latest number.
TEST_F(StartUpTest, SceneNumbersGrowWithEachSceneOpeningTaskAndNamePopUps) {
    // Cutting to five characters makes the expected ids easy to follow: "TownScene" becomes
    // "TownS" and "SettingsPopUp" becomes "Setti".
    StartUpServices::current().shortenName = [](const std::string& name) { return name.substr(0, 5); };
    const std::int32_t first = EverySceneLoading::nextSceneId();
    ILoadingTaskV2Ptr town = EverySceneLoading::getEverySceneLoadingTask("TownScene");
    ILoadingTaskV2Ptr board = EverySceneLoading::getEverySceneLoadingTask("MergeLevelScene");
    EXPECT_EQ(EverySceneLoading::lastSceneId(), first + 1);
    EXPECT_EQ(EverySceneLoading::getPopUpId("SettingsPopUp"), "P.Setti" + std::to_string(first + 1));
    run(town);
    run(board);
    EXPECT_EQ(markers,
              (std::vector<std::string>{"ScL.TownS" + std::to_string(first), "ScL.Merge" + std::to_string(first + 1)}));
}

TEST_F(StartUpTest, EveryScenesStepsRunInOrder) {
    StartUpServices& services = StartUpServices::current();
    // The ids are listed in the order expected below, and each factory is replaced by one that
    // records its own id.
    for (const char* id : {"RewardedVideoManager.preloadVideoTaskV2", "InterstitialManagerInit",
                           "ApiPendingAction.forceSaveToStorage"}) {
        services.steps[id] = recording(id);
    }
    run(EverySceneLoading::getEverySceneLoadingTask("Town"));
    EXPECT_EQ(ran, (std::vector<std::string>{"RewardedVideoManager.preloadVideoTaskV2", "InterstitialManagerInit",
                                             "ApiPendingAction.forceSaveToStorage"}));
}

TEST_F(StartUpTest, WithConsentGivenMaxConsentIsMarkedOnceTheAdNetworkAnswers) {
    StartUpServices& services = StartUpServices::current();
    CallbackVoid answer;
    services.initAdNetwork = [&answer](CallbackVoid answered) { answer = std::move(answered); };
    services.hasTermsConsent = [] { return true; };
    services.steps["EnsureTermsOfServiceRoute.showConsentLoadingTask"] =
        recording("EnsureTermsOfServiceRoute.showConsentLoadingTask");
    bool consentMarked = false;
    auto list = std::make_shared<LoadingTaskListV2>("consent then check");
    // The consent task is forked so that the list moves on to the wait at once; "after" can then
    // run only when maxConsent is marked.
    list->addTask(LoadingTaskV2::forkTask(InitialGameLoader::getConsentTask()), 1);
    list->addTask(LoadingTaskV2::waitFor(InitialGameLoader::maxConsent()), 1);
    list->addTask(LoadingTaskV2::create("after", [&consentMarked] { consentMarked = true; }), 1);
    auto runner = std::make_shared<LoadingTaskRunner>("test", list);
    auto running = runner->execute();
    // Thirty frames without an answer show that given consent alone does not mark the requirement.
    step(30);
    EXPECT_FALSE(consentMarked);
    ASSERT_TRUE(answer);
    answer();
    stepUntilCompleted(running);
    EXPECT_TRUE(consentMarked);
    // Terms that were already accepted must not be asked for again.
    EXPECT_FALSE(ranStep("EnsureTermsOfServiceRoute.showConsentLoadingTask"));
    EXPECT_EQ(runner->mainTrace().toStringTrace().find("InitialGameLoader.checkConsent"), std::string::npos);
}

TEST_F(StartUpTest, AnAdNetworkThatNeverAnswersIsLeftBehindAfterItsTimeOut) {
    // Drops the callback, so nothing but the time-out can end the wait.
    StartUpServices::current().initAdNetwork = [](CallbackVoid) {};
    bool consentMarked = false;
    auto list = std::make_shared<LoadingTaskListV2>("consent then check");
    list->addTask(LoadingTaskV2::forkTask(InitialGameLoader::getConsentTask()), 1);
    list->addTask(LoadingTaskV2::waitFor(InitialGameLoader::maxConsent()), 1);
    list->addTask(LoadingTaskV2::create("after", [&consentMarked] { consentMarked = true; }), 1);
    auto runner = std::make_shared<LoadingTaskRunner>("test", list);
    auto running = runner->execute();
    // Stops half a second short of the time-out to show that the wait is not cut off early; the
    // limit then has to pass within the next 120 frames.
    stepSeconds(InitialGameLoader::kAdNetworkAnswerTimeoutSeconds - 0.5);
    EXPECT_FALSE(consentMarked);
    stepUntilCompleted(running, 120);
    EXPECT_TRUE(consentMarked);
    EXPECT_TRUE(logContains("[InitialGameLoader] the ad network did not answer", engine::LogLevel::Warning));
}

TEST_F(StartUpTest, WithoutConsentTheTermsAreAskedOnlyAfterTranslationsAndResources) {
    StartUpServices& services = StartUpServices::current();
    services.hasTermsConsent = [] { return false; };
    services.steps["EnsureTermsOfServiceRoute.showConsentLoadingTask"] =
        recording("EnsureTermsOfServiceRoute.showConsentLoadingTask");
    bool heavyDone = false;
    auto list = std::make_shared<LoadingTaskListV2>("consent beside heavy tasks");
    list->addTask(LoadingTaskV2::forkTask(InitialGameLoader::getConsentTask()), 1);
    // The two skipped frames give the forked consent task time to show the terms too early, which
    // the check inside "heavy" would catch.
    list->addTask(LoadingTaskV2::createSkipFrame(), 1);
    list->addTask(LoadingTaskV2::createSkipFrame(), 1);
    list->addTask(LoadingTaskV2::create("heavy",
                                        [this, &heavyDone] {
                                            EXPECT_FALSE(ranStep("EnsureTermsOfServiceRoute.showConsentLoadingTask"));
                                            heavyDone = true;
                                        }),
                  1);
    // Marks the translations and resources as finished without loading them; this is what releases
    // the consent task.
    list->addTask(LoadingTaskV2::finish(InitialGameLoader::heavyTasks()), 1);
    run(list);
    // Proves that the body of "heavy" ran, since its inner expectation would otherwise count for
    // nothing.
    EXPECT_TRUE(heavyDone);
    EXPECT_TRUE(ranStep("EnsureTermsOfServiceRoute.showConsentLoadingTask"));
}

TEST_F(StartUpTest, TheOneTimeRequirementsAreTheHeavyTasksThenConsentThenAnalytics) {
    const std::vector<LoadingRequirement> heavy = InitialGameLoader::heavyTasks();
    // Has to stop the test on a mismatch, because the next lines index both entries.
    ASSERT_EQ(heavy.size(), 2u);
    EXPECT_EQ(heavy[0], TranslationLoadingTasks::loadingRequirement());
    EXPECT_EQ(heavy[1], ResourcesLoading::loadingRequirement());
    std::vector<std::string> names;
    for (const LoadingRequirement& requirement : InitialGameLoader::oneTimeTasks()) names.push_back(requirement.name());
    EXPECT_EQ(names, (std::vector<std::string>{"Plinth.Translations", "ResourcesLoading", "MaxConsent", "Analytics"}));
}

}  // namespace
}  // namespace bw
