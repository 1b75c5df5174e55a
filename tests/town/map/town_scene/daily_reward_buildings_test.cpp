/*
 * Checks two daily reward buildings of the town map, the stone cat and the ladder billboard, from
 * the click on a drawn object to the pop-up it opens. A test sets the feature switches or leaves
 * them alone, then calls openTownScene, which fills the scene, renderer and input pointers the
 * helpers rely on. After that it finds objects by id, clicks them and steps the loop until the
 * pop-up appears. The purchase hook and the town scene check are reached through static accessors
 * and outlive a test, so the fixture resets them.
 */
#include "board_scene/scene/merge_level_scene.h"
#include "config/game_features.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "screens/economy/daily_bonus/screens/decor_daily_bonus.h"
#include "screens/economy/ladder/screens/multiple_rewarded_video_pop_up.h"
#include "screens/economy/register_economy_screens.h"
#include "screens/shared/top_panel_layout.h"
#include "screens/story/register_story_screens.h"
#include "shell/loading/loading_task_runner.h"
#include "shell/loading_scene/load_game.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/candy_button.h"
#include "support/map/town_fixture.h"
#include "support/shown_pop_up.h"
#include "town/map/buildings/building_base.h"
#include "town/map/camera/iso_input.h"
#include "town/map/choose_level_scene.h"
#include "town/map/data/ser_group.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/register_town_screens.h"
#include "town/map/town_scene/daily_reward_town.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace bw::test {
namespace {

// State group that records the cat's condition: "default" until a purchase succeeds, "restored"
// afterwards.
constexpr const char* kDecorGroup = "decor-daily-bonus-object";

// Turns on both rewards at once. The result is handed to a ScopedFeatureSwitches that must be
// created before openTownScene, so that the town starts with the switches in place.
FeatureSwitches rewardsOn() {
    FeatureSwitches on;
    on.decorDailyBonusFeature = true;
    on.multipleRewardedVideoFeature = true;
    return on;
}

// The town scene opened as the active scene over the packaged town, with the daily rewards' pop-up scenes and
// the town's part of the daily rewards installed.
class DailyRewardBuildingsTest : public TownFixture {
protected:
    DailyRewardBuildingsTest() : TownFixture(1080, 1920) {
        MergeLevelScene::registerToastTemplate(loop.engine.templates());
        registerTopPanelTemplates(loop.engine.templates());
        registerTownScreens(loop.engine.scenes(), loop.engine.templates());
        registerStoryScreens(loop.engine.scenes(), loop.engine.templates());
        registerEconomyScreens(loop.engine.scenes());
        DailyRewardTown::install();
        // Decides by the scene's dynamic type, so a ChooseLevelScene or a class derived from it
        // counts as the town.
        DecorDailyBonusTown::current().isTownScene = [](GameScene& scene) {
            return dynamic_cast<ChooseLevelScene*>(&scene) != nullptr;
        };
    }
    // Puts back an empty set of hooks. This also drops the purchase hook of the stone cat test,
    // which captures that test's local variables by reference and must not be called once the test
    // body has ended.
    ~DailyRewardBuildingsTest() override {
        DecorDailyBonusTown::current() = DecorDailyBonusTown();
        MultipleRewardedVideoRoute::customTaskPlayer() = nullptr;
    }

    // Opens the town at `level` without its launch steps, and lets the game be ready.
    void openTownScene(std::int32_t level) {
        atLevel(level);
        boards.startManagers();
        tasks = std::make_unique<TownTasks>();
        ChooseLevelScene::Params params;
        params.customRoute = [](ChooseLevelScene&) {};
        LoadingTaskRunner runner("Test.Town", GameScene::getOpenSceneLoadingTask<ChooseLevelScene>(
                                                  ChooseLevelScene::kSceneName,
                                                  [this, params](ChooseLevelScene& opened) {
                                                      // Stored before init runs, so the pointer is already
                                                      // set for whatever init sets going.
                                                      scene = &opened;
                                                      opened.init(params);
                                                  },
                                                  nullptr));
        // Runs the loading task on the test's own loop; the pointer check below relies on the
        // scene callback having been called by then.
        loop.run(runner.execute());
        ASSERT_NE(scene, nullptr);
        renderer = scene->worldRenderer.get();
        input = renderer->input.get();
        // Comes after the scene is open, and the frames that follow let the buildings react: with
        // the rewards off, the offer's building leaves the map at this point.
        LoadGame::markGameAsReady();
        step(3);
    }
    // Looks at the present moment without stepping the loop; null means no pop-up of that type is
    // shown.
    template <std::derived_from<PopUp> T>
    T* openPopUp() const {
        return shownPopUp<T>(*scene);
    }
    // Steps the loop until the pop-up is there. It still returns null when the wait ends without
    // one, so callers check the result.
    template <std::derived_from<PopUp> T>
    T* waitForPopUp() {
        loop.stepUntil([&] { return openPopUp<T>() != nullptr; });
        return openPopUp<T>();
    }
    // The drawn object of that id, when it is on the map.
    IsoTransform* drawn(const std::string& id) {
        // Null covers two cases, an id the renderer does not find and an object without a
        // transform. An object that is hidden but still on the map is returned, so tests check
        // activeInHierarchy separately.
        SerObject* object = renderer->getIsoById(id);
        return object ? object->objectTransform.get() : nullptr;
    }
    // Calls the object's click handler directly, so neither the camera position nor a screen point
    // matters.
    void click(const std::string& id) {
        IsoTransform* object = drawn(id);
        ASSERT_NE(object, nullptr) << id;
        object->handleClick();
    }
    // The town around the object, as the player sees it.
    void picture(const std::string& id, const std::string& name) {
        // The camera's borders come with the player's story day, which this town has not: placed directly.
        const engine::Vector3 object = drawn(id)->transform().position();
        // Centres on the object in x and y but keeps the camera's own z. The object must be on the
        // map, though it may be inactive, as the billboard is when the rewards are off.
        input->transform().setPosition({object.x, object.y, input->getCameraPosition().z});
        step(2);
        EXPECT_TRUE(drawnFrame().savePng(shotPath(name)));
    }
    void closePopUp(PopUp& popUp) {
        // The handle turns false once the pop-up is destroyed, which the plain reference could not
        // show. The code waits for the pop-up to accept clicks before hiding it, and skips the
        // hiding if it has gone by itself.
        engine::Ref<PopUp> held(&popUp);
        loop.stepUntil([&] { return !held || held->canAcceptClicks(); });
        if (held) held->hideInitiated();
        loop.stepUntil([&] { return !held; });
    }

    ChooseLevelScene* scene = nullptr;
};

TEST_F(DailyRewardBuildingsTest, SwitchedOnTheStoneCatOffersItsRestorationAndABoughtOneShowsItsInformation) {
    ScopedFeatureSwitches switches(rewardsOn());
    openTownScene(12);
    ASSERT_NE(drawn("stone_cat_offer"), nullptr);
    EXPECT_TRUE(drawn("stone_cat_offer")->gameObject().activeInHierarchy());
    EXPECT_EQ(stateGroup(kDecorGroup).currentState, "default");
    picture("stone_cat_offer", "town_stone_cat_weathered.png");

    click("stone_cat_offer");
    DecorDailyBonusOfferPopUp* offer = waitForPopUp<DecorDailyBonusOfferPopUp>();
    ASSERT_NE(offer, nullptr) << "the offer's building opens the offer";

    int purchases = 0;
    bool answer = false;
    // Stands in for the shop and answers at once, inside the click. Since answer is captured by
    // reference, setting it to true later makes the second purchase succeed through the same hook.
    DecorDailyBonusTown::current().purchaseOffer = [&](GameScene& over, std::function<void(bool)> done) {
        EXPECT_EQ(&over, scene);
        ++purchases;
        done(answer);
    };
    offer->buyButton->onClick();
    DecorDailyBonusOfferPopUp* again = nullptr;
    // The old pop-up may still be open for some frames, so the wait asks for a different address.
    // The first pointer is compared here and not dereferenced.
    ASSERT_TRUE(loop.stepUntil([&] { return (again = openPopUp<DecorDailyBonusOfferPopUp>()) && again != offer; }))
        << "a failed purchase offers it again";
    EXPECT_EQ(stateGroup(kDecorGroup).currentState, "default");

    answer = true;
    again->buyButton->onClick();
    step(3);
    EXPECT_EQ(purchases, 2);
    EXPECT_EQ(stateGroup(kDecorGroup).currentState, "restored") << "the map's own state of the group";
    // Gives a further offer time to appear, as it did after the failed purchase, before checking
    // that none is open.
    step(10);
    EXPECT_EQ(openPopUp<DecorDailyBonusOfferPopUp>(), nullptr);
    IsoTransform* restored = drawn("stone_cat_info");
    ASSERT_NE(restored, nullptr) << "the restored look is drawn";
    EXPECT_TRUE(restored->gameObject().activeInHierarchy());
    // Accepts either outcome for the old look: taken off the map or left there inactive.
    IsoTransform* weathered = drawn("stone_cat_offer");
    EXPECT_TRUE(!weathered || !weathered->gameObject().activeInHierarchy()) << "the weathered look goes";
    picture("stone_cat_info", "town_stone_cat_restored.png");

    click("stone_cat_info");
    DecorDailyBonusInfoPopUp* info = waitForPopUp<DecorDailyBonusInfoPopUp>();
    ASSERT_NE(info, nullptr) << "the restored cat's building opens its information";
    closePopUp(*info);
}

// Level 12 is enough for the billboard, in contrast to level 10 in the last test.
TEST_F(DailyRewardBuildingsTest, SwitchedOnTheBillboardOpensTheLadder) {
    ScopedFeatureSwitches switches(rewardsOn());
    openTownScene(12);
    IsoTransform* billboard = drawn("ladder_billboard");
    ASSERT_NE(billboard, nullptr);
    EXPECT_TRUE(billboard->gameObject().activeInHierarchy());
    picture("ladder_billboard", "town_ladder_billboard.png");
    click("ladder_billboard");
    EXPECT_NE(waitForPopUp<MultipleRewardedVideoPopUp>(), nullptr);
}

// Creates no ScopedFeatureSwitches, so the town opens with the switches as they stand by default.
// The two buildings differ here: the cat's offer is gone from the map, while the billboard remains
// as an inactive object.
TEST_F(DailyRewardBuildingsTest, SwitchedOffNothingShowsAndNothingIsConnected) {
    openTownScene(12);
    EXPECT_EQ(drawn("stone_cat_offer"), nullptr) << "the offer's building leaves the map once the game is ready";
    IsoTransform* billboard = drawn("ladder_billboard");
    ASSERT_NE(billboard, nullptr);
    EXPECT_FALSE(billboard->gameObject().activeInHierarchy());
    picture("ladder_billboard", "town_daily_rewards_off.png");
    auto* ladder = billboard->gameObject().getComponent<MultipleRewardedVideoBuilding>();
    ASSERT_NE(ladder, nullptr);
    // Called on the component itself, so a missing pop-up cannot be put down to the click not
    // reaching a hidden object. The 30 frames give one time to open.
    ladder->onClick();
    step(30);
    EXPECT_EQ(openPopUp<MultipleRewardedVideoPopUp>(), nullptr) << "the hidden billboard is connected to nothing";
    EXPECT_EQ(stateGroup(kDecorGroup).currentState, "default");
}

// The switches are on, so the level alone hides the billboard. It is hidden at 10 and shown at 12,
// which puts the limit at 11 or 12.
TEST_F(DailyRewardBuildingsTest, BelowTheLaddersLevelTheBillboardStaysHidden) {
    ScopedFeatureSwitches switches(rewardsOn());
    openTownScene(10);
    IsoTransform* billboard = drawn("ladder_billboard");
    ASSERT_NE(billboard, nullptr);
    EXPECT_FALSE(billboard->gameObject().activeInHierarchy());
    EXPECT_NE(drawn("stone_cat_offer"), nullptr) << "the stone cat has no level";
}

}  // namespace
}  // namespace bw::test
