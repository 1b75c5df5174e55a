/*
 * Runs ZendeskHelp against a scripted SDK through its outcomes: switched off, failed to start, and
 * ready. A test sets the feature switch, installs the SDK and runs the loading task to its end
 * before it opens support, because that task is what starts the SDK. Unless the start succeeded,
 * support falls back to the community page counted in `opened.gameGroup`; otherwise a scene opens
 * and gives the SDK a callback for the way back. ZendeskHelp keeps its state for the whole
 * process, so the fixture resets it after each test.
 */
#include "settings/zendesk_help.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "config/game_features.h"
#include "platform/engine/preferences.h"
#include "platform/ui/ui_camera.h"
#include "settings_fixture.h"
#include "shell/widgets/candy_button.h"

namespace bw {
namespace {

enum class SdkAnswer { Settings, Error, Exception };

// The help-desk SDK as a test drives it: its start answers as told and its calls are counted.
class ScriptedHelpDesk final : public IHelpDeskSdk {
public:
    explicit ScriptedHelpDesk(SdkAnswer answer, int& starts) : answer_(answer), starts_(starts) {}
    void start(const ZendeskSettings&, const std::string&, std::function<void(SettingsAnswer)> answered) override {
        // Counted before the throw, so a start that fails with an exception is counted too.
        ++starts_;
        if (answer_ == SdkAnswer::Exception) throw std::runtime_error("the SDK broke");
        SettingsAnswer settings;
        if (answer_ == SdkAnswer::Error) settings.error = "account unknown";
        // Answers before start() returns. An answer with no error set means success; after the
        // exception no answer comes at all.
        answered(settings);
    }
    void loadStoredData() override {}
    void startAuthentication(const std::string&) override {}
    void loadTexts(const std::string&) override {}
    void startProviders(const std::string&) override {}
    void showSupportScreen(engine::GameObject& host, CallbackVoid backToTheGame) override {
        // Kept for the test, which calls it to act as the player leaving the support screen.
        back = std::move(backToTheGame);
        screenHost = &host;
    }

    CallbackVoid back;
    engine::GameObject* screenHost = nullptr;

private:
    SdkAnswer answer_;
    // Refers to the fixture's counter, which stays readable there after ZendeskHelp has taken
    // ownership of the SDK.
    int& starts_;
};

class ZendeskHelpTest : public test::SettingsFixture {
protected:
    // Runs while `starts`, to which the installed SDK refers, still exists.
    ~ZendeskHelpTest() override { ZendeskHelp::resetProcessState(); }

    ScriptedHelpDesk& install(SdkAnswer answer) {
        auto sdk = std::make_unique<ScriptedHelpDesk>(answer, starts);
        // Taken before the move; the object stays at its address on the heap, so the reference
        // remains good for as long as ZendeskHelp keeps the SDK.
        ScriptedHelpDesk& held = *sdk;
        ZendeskHelp::installSdk(std::move(sdk));
        return held;
    }
    void runLoadingTask() {
        LoadingTaskRunner runner("Test.Zendesk", ZendeskHelp::getLoadingTask(ZendeskSettings{"https://help.example"}));
        auto running = runner.execute();
        // ASSERT_TRUE returns from the enclosing function on failure, so it needs a void helper
        // and ends only this one, not the calling test.
        ASSERT_TRUE(stepUntil([&] { return running.isCompleted(); }));
    }
    std::string anonymousGuid() const {
        // The fallback tells a key that was never written from one holding an empty text.
        return engine::Preferences::current().getString(ZendeskHelp::kAnonymousGuidKey, "<none>");
    }

    int starts = 0;
};

TEST_F(ZendeskHelpTest, SwitchedOffTheTaskEndsAtOnceStoresNothingAndSupportOpensTheCommunityPage) {
    // The SDK would answer with success, so a start count of 0 is the work of the switch alone.
    install(SdkAnswer::Settings);
    runLoadingTask();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(anonymousGuid(), "<none>");
    ZendeskHelp::open();
    EXPECT_EQ(opened.gameGroup, 1);
}

struct FailedStartCase {
    const char* name;
    SdkAnswer answer;
    const char* logged;
};

class ZendeskFailedStartTest : public ZendeskHelpTest, public ::testing::WithParamInterface<FailedStartCase> {};

TEST_P(ZendeskFailedStartTest, AFailedStartIsLoggedAndSupportStillOpensTheCommunityPage) {
    FeatureSwitches switches;
    switches.zendeskFeature = true;
    // Stays in force until the test ends, so open() also sees the feature on and its fallback is
    // due to the failed start.
    ScopedFeatureSwitches scoped(switches);
    install(GetParam().answer);
    runLoadingTask();
    EXPECT_TRUE(logContains(GetParam().logged, engine::LogLevel::Error));
    EXPECT_FALSE(ZendeskHelp::isReady());
    ZendeskHelp::open();
    EXPECT_EQ(opened.gameGroup, 1);
    step(5);
    EXPECT_EQ(openPopUp<ZendeskScene>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Answers, ZendeskFailedStartTest,
                         ::testing::Values(FailedStartCase{"Error", SdkAnswer::Error, "account unknown"},
                                           FailedStartCase{"Exception", SdkAnswer::Exception, "the SDK broke"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZendeskHelpTest, ReadyTheSupportWindowOpensWithTheCamerasOffAndItsReturnControlCloses) {
    FeatureSwitches switches;
    switches.zendeskFeature = true;
    ScopedFeatureSwitches scoped(switches);
    auto player = std::make_shared<Player>();
    player->fullId = "player-7";
    // Set before the loading task, which stores the player's full id, "player-7", as the anonymous
    // id.
    queue.api.setPlayerFromBackend(player);
    ScriptedHelpDesk& sdk = install(SdkAnswer::Settings);
    runLoadingTask();
    // A second run must complete as well, without starting the SDK again.
    runLoadingTask();
    EXPECT_EQ(starts, 1) << "the start runs once per process";
    EXPECT_TRUE(ZendeskHelp::isReady());
    EXPECT_EQ(anonymousGuid(), "player-7");
    ZendeskHelp::open();
    ZendeskScene* scene = waitForPopUp<ZendeskScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->gameObject().name(), "SupportPopUp");
    ASSERT_FALSE(ui::UiCamera::all().empty());
    EXPECT_FALSE(ui::UiCamera::all().front()->enabled());
    ASSERT_TRUE(sdk.back);
    stepSeconds(1.5);
    // No step follows: the scene begins to hide and the camera is back on within this call.
    sdk.back();
    EXPECT_TRUE(scene->hideStarted());
    EXPECT_TRUE(ui::UiCamera::all().front()->enabled());
    // Confirms that the support screen was used and not the community page.
    EXPECT_EQ(opened.gameGroup, 0);
}

}  // namespace
}  // namespace bw
