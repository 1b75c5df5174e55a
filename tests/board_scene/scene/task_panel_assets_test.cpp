/*
 * Checks how the task panel picks a portrait for a hero: from the sprite list, with the first
 * portrait for heroes past its end, and an empty name plus an error log when the list is empty.
 * The fallback must stay silent, so the log is checked in both tests.
 */
#include <gtest/gtest.h>

#include "board_scene/scene/task_panel_assets.h"
#include "platform/engine/game_object.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class TaskPanelAssetsTest : public test::EngineFixture {
protected:
    TaskPanelAssets& assets = *engine::GameObject::create("TaskPanel")->addComponent<TaskPanelAssets>();
};

TEST_F(TaskPanelAssetsTest, PortraitsAreChosenByHeroWithTheFirstForHeroesPastTheList) {
    EXPECT_TRUE(assets.heroSprites.empty()) << "a new component has no portraits";
    assets.heroSprites = {"portrait_main", "portrait_mom", "portrait_businessman", "portrait_cafe", "portrait_salon"};
    struct Case {
        BoardTaskHero hero;
        const char* sprite;
    };
    // Five portraits are set. HeroTeacher, logged as 6 in the test below, lies past them and gets
    // the first, while HeroHairSalon still gets the last.
    const Case cases[] = {
        {BoardTaskHero::HeroMain, "portrait_main"},       {BoardTaskHero::HeroMom, "portrait_mom"},
        {BoardTaskHero::HeroHairSalon, "portrait_salon"}, {BoardTaskHero::HeroFairSeller, "portrait_main"},
        {BoardTaskHero::HeroTeacher, "portrait_main"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hero));
        EXPECT_EQ(assets.getHeroSprite(c.hero), c.sprite);
    }
    EXPECT_FALSE(logContains("[TaskPanelAssets]"));
}

TEST_F(TaskPanelAssetsTest, WithoutPortraitsNoPictureIsShownAndTheGapIsLogged) {
    EXPECT_EQ(assets.getHeroSprite(BoardTaskHero::HeroTeacher), "");
    EXPECT_TRUE(logContains("[TaskPanelAssets] No portraits for the hero 6", engine::LogLevel::Error));
}

}  // namespace
}  // namespace bw
