/*
 * Drives a laid-out town scene through its panel, play button, pop-up and back key entry points
 * and checks what a player would notice. Both suites build the town in SetUp; the second sets the
 * player's level first, so the button starts from that level. Panel alphas change over time, so
 * those tests let engine time pass before reading them, while the button tests read straight after
 * the call.
 */
#include "town/map/town_scene/town_scene_components.h"

#include <gtest/gtest.h>

#include "game/economy/levels/experience_manager.h"
#include "game/economy/levels/level_manager.h"
#include "platform/render/headless_backend.h"
#include "platform/render/renderer.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_system.h"
#include "screens/shared/tutorial_arrow_widget.h"
#include "shell/tween/panel_fade.h"
#include "town/map/town_scene/play_button.h"
#include "town/map/town_scene/town_scene_fixture.h"

namespace bw::test {
namespace {

class TownUiTest : public TownSceneFixture {
protected:
    void SetUp() override { town = &buildTown(); }
    // Waits a whole fade plus 0.1 s, so that alpha has reached its end value; an earlier read
    // gives something in between.
    void settle() { stepSeconds(ChooseLevelScene::kFadeSeconds + 0.1); }
    float alphaOf(PanelFade* group) const { return group->alpha(); }

    ChooseLevelScene* town = nullptr;
};

TEST_F(TownUiTest, ADialogEndingDuringATaskKeepsThePanelsHiddenUntilTheTaskEnds) {
    town->onTaskStarted();
    settle();
    EXPECT_FLOAT_EQ(alphaOf(town->uiPanel1.get()), 0.0f);
    // The dialog begins and ends inside the task. Its end alone must not bring the panels back,
    // which only shows after another full fade has had time to run.
    town->onDialogStarted();
    town->onDialogFinished();
    settle();
    for (PanelFade* group : {town->uiPanel1.get(), town->uiPanel2.get(), town->uiPanelBottom.get()}) {
        EXPECT_FLOAT_EQ(alphaOf(group), 0.0f);
    }
    town->onTaskFinished();
    settle();
    for (PanelFade* group : {town->uiPanel1.get(), town->uiPanel2.get(), town->uiPanelBottom.get()}) {
        EXPECT_FLOAT_EQ(alphaOf(group), 1.0f);
    }
}

TEST_F(TownUiTest, AFadeTakesAFifthOfASecond) {
    town->hideAllUI(false);
    // Half of the 0.2 s fade. The checks ask only for a value strictly between 0 and 1, so frame
    // rounding cannot fail them.
    stepSeconds(0.1);
    const float halfway = alphaOf(town->uiPanel2.get());
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    settle();
    EXPECT_FLOAT_EQ(alphaOf(town->uiPanel2.get()), 0.0f);
    town->hideAllUI(true);
    settle();
    EXPECT_FLOAT_EQ(alphaOf(town->uiPanel2.get()), 1.0f);
}

TEST_F(TownUiTest, TheBottomPanelStaysHiddenWhileAlwaysHidden) {
    town->hideSceneLowerUI(true);
    settle();
    EXPECT_FLOAT_EQ(alphaOf(town->uiPanelBottom.get()), 0.0f);
    EXPECT_FLOAT_EQ(alphaOf(town->uiPanel1.get()), 1.0f);
    // The flag outranks a request to show: with it set, hideSceneLowerUI(false) leaves alpha at 0.
    // The same request is repeated once the flag is cleared.
    town->lowerUIPanelAlwaysHidden = true;
    town->hideSceneLowerUI(false);
    settle();
    EXPECT_FLOAT_EQ(alphaOf(town->uiPanelBottom.get()), 0.0f);
    town->lowerUIPanelAlwaysHidden = false;
    town->hideSceneLowerUI(false);
    settle();
    EXPECT_FLOAT_EQ(alphaOf(town->uiPanelBottom.get()), 1.0f);
}

TEST_F(TownUiTest, ThePlayArrowShowsUpToLevelThree) {
    PlayButton& play = *town->playButton;
    struct Case {
        std::int32_t level;
        bool arrow;
    };
    // Levels 3 and 4 lie on either side of the limit. Ending with 2 after 4 proves that a hidden
    // arrow can come back.
    for (const Case& c : {Case{1, true}, Case{3, true}, Case{4, false}, Case{2, true}}) {
        play.showLevel(c.level);
        EXPECT_EQ(play.arrow->gameObject().activeSelf(), c.arrow) << "level " << c.level;
        EXPECT_EQ(play.labelLevelNumber->text(), std::to_string(c.level));
    }
}

TEST_F(TownUiTest, APlayClickReportsTheLevelRunsTheHookOnceAndHidesTheArrow) {
    PlayButton& play = *town->playButton;
    play.showLevel(2);
    std::vector<std::int32_t> clicked;
    play.signalOnLevelClick().addListener([&clicked](std::int32_t level) { clicked.push_back(level); });
    int hooks = 0;
    // The hook is used up by the first click, while the listener hears both: two clicks give {2,
    // 2} but one hook call.
    play.hookOnClick = [&hooks] { ++hooks; };
    play.onClick();
    play.onClick();
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{2, 2}));
    EXPECT_EQ(hooks, 1);
    EXPECT_FALSE(play.arrow->gameObject().activeSelf());
}

// A town opened over a player at level 3.
class TownPlayButtonTest : public TownSceneFixture {
protected:
    void SetUp() override {
        ExperienceManager::Instance().currentLevel().setValue(3);
        LevelManager::Instance();
        town = &buildTown();
    }
    // Runs before the base destructor, so the backend time manager still exists during both calls.
    ~TownPlayButtonTest() override {
        LevelManager::relogin();
        ExperienceManager::relogin();
    }

    ChooseLevelScene* town = nullptr;
};

TEST_F(TownPlayButtonTest, ALevelGainedWhileTheTownShowsReachesThePlayButtonAtOnce) {
    PlayButton& play = *town->playButton;
    ASSERT_EQ(play.labelLevelNumber->text(), "3");
    ASSERT_TRUE(play.arrow->gameObject().activeSelf());
    // No frame is stepped before the checks, so the button has to be updated within setValue
    // itself.
    ExperienceManager::Instance().currentLevel().setValue(4);
    EXPECT_EQ(play.labelLevelNumber->text(), "4");
    EXPECT_EQ(play.id(), 4);
    EXPECT_FALSE(play.arrow->gameObject().activeSelf());
    std::vector<std::int32_t> clicked;
    play.signalOnLevelClick().addListener([&clicked](std::int32_t level) { clicked.push_back(level); });
    play.onClick();
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{4}));
}

TEST_F(TownUiTest, ASwallowedTaskPopUpRequestClearsTheFlagAndTheNextOneOpens) {
    PlayButton& play = *town->playButton;
    play.showLevel(1);
    town->noNextTaskPopUp = true;
    // This request only uses up the flag; the arrow staying on shows that no pop-up opened.
    town->openTasksPopUp(nullptr);
    EXPECT_FALSE(town->noNextTaskPopUp);
    EXPECT_TRUE(play.arrow->gameObject().activeSelf());
    town->openTasksPopUp(nullptr);
    step();
    // Opening the pop-up hides the scene's tutorial arrows first.
    EXPECT_FALSE(play.arrow->gameObject().activeSelf());
}

TEST_F(TownUiTest, TheBackKeySendsTheGameToTheBackgroundOncePerPress) {
    render::Renderer renderer(std::make_unique<render::HeadlessBackend>(54, 96), render::RendererOptions{});
    ui::UiSystem ui(engine(), renderer);
    int movedToBackground = 0;
    TownSceneComponents::current().backKey = [&movedToBackground] { ++movedToBackground; };
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_ESCAPE;
    ui.handleEvent(press);
    // Three frames follow one key-down, so a press that was handled again on later frames would
    // count more than 1.
    step(3);
    EXPECT_EQ(movedToBackground, 1);
    press.key.keysym.sym = SDLK_SPACE;
    ui.handleEvent(press);
    step(3);
    EXPECT_EQ(movedToBackground, 1);
    // The handler refers to the local counter, so it is dropped before that counter goes out of
    // scope; the fixture restores the components only later.
    TownSceneComponents::current().backKey = nullptr;
}

}  // namespace
}  // namespace bw::test
