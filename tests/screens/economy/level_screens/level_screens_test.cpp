/*
 * Drives the player-level pop-up and the level-up pop-up over a prizes scene and checks their
 * texts, rewards, granted items and queued saves. A test sets level and experience first, then
 * opens the scene, and then either opens a pop-up itself or registers the route that raises the
 * level-up once the experience suffices. Pop-ups arrive while the loop steps, so the helpers wait
 * for them and the tests check the returned pointer for null before using it. Screens and tests
 * share one ExperienceManager instance, which is how a tap on a button shows up in the level and
 * experience read afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/game/merge_game_services.h"
#include "game/economy/levels/experience_manager.h"
#include "screens/economy/level_screens/experience_pop_up.h"
#include "screens/economy/level_screens/experience_upgrade_pop_up.h"
#include "shell/popups/pop_up_background.h"
#include "shell/popups/pop_up_layout.h"
#include "shell/widgets/candy_button.h"
#include "support/economy/screens_fixture.h"

namespace bw {
namespace {

// Adds nothing to PopUp. It is the unrelated pop-up that takes the screen when a level-up has to
// wait its turn.
class PlainPopUp : public PopUp {};

// Records which items' info pop-ups are asked for.
class InfoRequests final : public IMergeGameServices {
public:
    // The constructor installs this object as the game services and the destructor clears them
    // again, so an instance has to live across the clicks it records.
    InfoRequests() { MergeGameServices::install(this); }
    ~InfoRequests() override { MergeGameServices::install(nullptr); }
    // A copy would also clear the installed services when it was destroyed, while the first object
    // was still in use.
    InfoRequests(const InfoRequests&) = delete;
    InfoRequests& operator=(const InfoRequests&) = delete;

    bool useEnergy(std::int32_t, const std::optional<InGameEventInfo>&) override { return true; }
    void startNotEnoughEnergyRoute(const std::optional<InGameEventInfo>&) override {}
    void addKnownItems(const std::vector<MergeItemPtr>&) override {}
    void startMergeInfoPopUpRoute(const MergeItemPtr& item, const std::optional<InGameEventInfo>& event) override {
        // The event id becomes part of the text, so a request without an event reads
        // "chest-crystals:0" and one with an event cannot be mistaken for it.
        requested.push_back(item->serializeId() + (event ? " in " + event->id : ""));
    }
    void reloadGame() override {}
    void logMergeItem(const MergeItem&, const std::optional<InGameEventInfo>&) override {}
    void logProduceItem(const MergeItem&) override {}
    void logOpenItemInfo(const MergeItem&, const std::optional<InGameEventInfo>&) override {}
    IScenePrizeDestinations* activeScenePrizeDestinations() override { return nullptr; }

    std::vector<std::string> requested;
};

// Unused viewers stay in the list and are merely inactive, so the active flag decides what counts
// as shown. The order of the viewers is kept, which lets tests compare whole lists.
std::vector<std::string> shownItems(const std::vector<engine::Ref<MergeItemPrizeViewer>>& viewers) {
    std::vector<std::string> items;
    for (const auto& viewer : viewers) {
        if (viewer->gameObject().activeSelf()) items.push_back(viewer->quantity().mergeItemSerializationId);
    }
    return items;
}

// The level screens over the prizes scene.
class LevelScreensTest : public test::ScreensFixture {
protected:
    // The builder is registered under the name that openPopUp is later given, and it must be in
    // place before a test asks for that pop-up.
    LevelScreensTest() {
        loop.engine.scenes().registerScene("PlainPopUp", [](engine::GameObject& root) {
            buildPopUpFrame(root, *root.addComponent<PlainPopUp>(), PopUpHolder::Size::SmallRectangle);
        });
    }

    // Sets the scene member that openPlayerLevel passes on, so a test calls this first; until then
    // the member is null.
    test::PrizesScene& open() {
        scene = &openPrizesScene();
        followPopUps(*scene);
        return *scene;
    }
    // The callback writes into a local variable, so the wait has to take place before this
    // function returns.
    ExperiencePopUp* openPlayerLevel() {
        ExperiencePopUp* popUp = nullptr;
        ExperiencePopUp::createPopUp(scene, [&](ExperiencePopUp* opened) { popUp = opened; });
        return waitOpened(popUp);
    }
    // Waits until the pop-up accepts clicks and not just until it exists, because callers tap its
    // button straight away.
    ExperienceUpgradePopUp* waitLevelUp() {
        loop.stepUntil([&] {
            ExperienceUpgradePopUp* popUp = lastOpened<ExperienceUpgradePopUp>();
            return popUp != nullptr && popUp->canAcceptClicks();
        });
        return lastOpened<ExperienceUpgradePopUp>();
    }
    // Taps the level-up button and steps until the pop-up has gone.
    void levelUp(ExperienceUpgradePopUp& popUp, int taps = 1) {
        // The Ref turns false once the pop-up is gone, which the plain reference could not tell.
        // All taps happen before the loop steps, so a second tap reaches a pop-up that is still
        // there.
        const engine::Ref<ExperienceUpgradePopUp> shown(&popUp);
        for (int i = 0; i < taps; ++i) popUp.levelUpButton->onClick();
        loop.stepUntil([&] { return !shown; });
    }
    std::size_t levelUpPopUpsOpened() const { return openedCount<ExperienceUpgradePopUp>(); }
    ExperienceManager& manager() { return ExperienceManager::Instance(); }

    test::PrizesScene* scene = nullptr;
};

TEST_F(LevelScreensTest, ThePlayerLevelPopUpShowsProgressAndTheRewardsOfTheLevel) {
    // Level 3 needs 38 points, so 12 points give the label 12/38 and a bar filled to about 0.32.
    setExperience(3, 12);
    open();
    ExperiencePopUp* popUp = openPlayerLevel();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Player Level");
    EXPECT_EQ(popUp->levelLabel->text(), "3");
    EXPECT_EQ(popUp->progressLabel->text(), "12/38");
    EXPECT_FLOAT_EQ(popUp->experienceProgressBar->value(), 12.0f / 38.0f);
    EXPECT_EQ(popUp->centerText->text(), "Collect more XP to level up. The next level will give you:");
    EXPECT_EQ(shownItems(popUp->prizeViewers), (std::vector<std::string>{"chest-crystals:0"}));
    EXPECT_FALSE(popUp->finalLevelText->gameObject().activeSelf());
    screenshot("experience_pop_up_level_3.png");
}

TEST_F(LevelScreensTest, ARewardsInfoButtonAsksForTheItemsInfoPopUp) {
    setExperience(3, 12);
    open();
    ExperiencePopUp* popUp = openPlayerLevel();
    ASSERT_NE(popUp, nullptr);
    MergeItemPrizeViewer& reward = *popUp->prizeViewers.front();
    ASSERT_NE(reward.infoButton.get(), nullptr);
    EXPECT_TRUE(reward.infoButton->gameObject().activeSelf());
    // Installed just before the click and removed at the end of the test, so the list holds this
    // test's requests alone.
    InfoRequests services;
    reward.infoButton->onClick();
    EXPECT_EQ(services.requested, (std::vector<std::string>{"chest-crystals:0"})) << "an info button passes no event";

    // The same viewer is filled again with an unknown item. Calling onInfoClick directly goes past
    // the hidden button and shows that the handler itself asks for nothing: the count stays at 1.
    reward.init(MergeItemQuantity("no-such-item:0", 1));
    EXPECT_FALSE(reward.infoButton->gameObject().activeSelf()) << "no info for an item the catalogue lacks";
    reward.onInfoClick();
    EXPECT_EQ(services.requested.size(), 1u);
}

TEST_F(LevelScreensTest, ThePlayerLevelPopUpSaysThisLevelWhenALevelUpIsPossible) {
    // Ten points are exactly what level 1 requires, which switches the text from "The next level
    // will give you" to "This level gives you".
    setExperience(1, 10);
    open();
    ExperiencePopUp* popUp = openPlayerLevel();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->centerText->text(), "Collect more XP to level up. This level gives you:");
    EXPECT_EQ(shownItems(popUp->prizeViewers), (std::vector<std::string>{"tools-gift-chest:0", "pastry-gift-chest:0"}));
    // Four viewers exist but two rewards are shown, so the other two must be inactive.
    EXPECT_EQ(popUp->prizeViewers.size(), 4u);
}

TEST_F(LevelScreensTest, AtTheLastLevelThePopUpShowsAFullBarTheFinalTextAndNoRewards) {
    // The 40 points have no next level to count towards: the bar is full whatever their number,
    // and the progress label is empty.
    setExperience(19, 40);
    open();
    ExperiencePopUp* popUp = openPlayerLevel();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->levelLabel->text(), "19");
    EXPECT_FLOAT_EQ(popUp->experienceProgressBar->value(), 1.0f);
    EXPECT_EQ(popUp->progressLabel->text(), "");
    EXPECT_TRUE(popUp->finalLevelText->gameObject().activeSelf());
    EXPECT_TRUE(shownItems(popUp->prizeViewers).empty());
    screenshot("experience_pop_up_level_19.png");
}

TEST_F(LevelScreensTest, ReachingTheRequirementOpensTheLevelUpWhoseTapGrantsTheRewardsAndSaves) {
    // One point short of the ten required, so the 30 steps after registering the route must open
    // nothing and the single added point must open the pop-up.
    setExperience(1, 9);
    open();
    ExperienceUpgradePopUpRoute::registerOnScene(*scene);
    loop.step(30);
    EXPECT_EQ(levelUpPopUpsOpened(), 0u);
    manager().addExperience(1, RefererCategory::MapTask, std::nullopt);
    ExperienceUpgradePopUp* popUp = waitLevelUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->levelLabel->text(), "2");
    EXPECT_FALSE(popUp->hideOnBlackOverlayClick);
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Level up!");
    EXPECT_EQ(popUp->prizeViewers[0]->picture->spriteName(), "items/tools-gift-chest/0");
    EXPECT_EQ(shownItems(popUp->prizeViewers), (std::vector<std::string>{"tools-gift-chest:0", "pastry-gift-chest:0"}));
    screenshot("experience_upgrade_pop_up.png");

    // Two taps within one frame must count once: 10 - 10 leaves 0 points at level 2, and the board
    // receives one call with both items.
    levelUp(*popUp, 2);
    loop.step(60);
    EXPECT_EQ(manager().currentLevel().value(), 2);
    EXPECT_EQ(manager().experience().value(), 0);
    ASSERT_EQ(mainBoard.calls.size(), 1u);
    EXPECT_FALSE(mainBoard.calls[0].addToFront);
    EXPECT_EQ(mainBoard.calls[0].items.size(), 2u);
    const std::vector<std::string> saves = queuedParams("merge.experience.save");
    ASSERT_FALSE(saves.empty());
    // Earlier saves may be in the queue too, so the last one is compared, as it holds the final
    // state.
    EXPECT_EQ(saves.back(), R"({"experienceInfo":{"level":2,"experience":0}})");
    EXPECT_EQ(levelUpPopUpsOpened(), 1u);
}

TEST_F(LevelScreensTest, ASurplusForTwoLevelsOpensTheLevelUpAgain) {
    // Level 1 takes 10 of the 30 points and level 2 takes 17 of the remaining 20, which leaves 3
    // at level 3. The surplus is there before the route is registered, so no experience has to be
    // added.
    setExperience(1, 30);
    open();
    ExperienceUpgradePopUpRoute::registerOnScene(*scene);
    ExperienceUpgradePopUp* first = waitLevelUp();
    ASSERT_NE(first, nullptr);
    levelUp(*first);
    ExperienceUpgradePopUp* second = waitLevelUp();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->levelLabel->text(), "3");
    levelUp(*second);
    // Long enough for a wrong third pop-up to appear; the count below must stay at 2.
    loop.step(120);
    EXPECT_EQ(manager().currentLevel().value(), 3);
    EXPECT_EQ(manager().experience().value(), 3);
    EXPECT_EQ(levelUpPopUpsOpened(), 2u);
}

TEST_F(LevelScreensTest, ALevelUpRefusedByAnotherPopUpShowsOnceThatOneHasClosed) {
    setExperience(1, 9);
    open();
    ExperienceUpgradePopUpRoute::registerOnScene(*scene);
    // The other pop-up is requested before the point is added, so it is first in line when the
    // level-up becomes possible.
    PlainPopUp* other = nullptr;
    PopUp::openPopUp<PlainPopUp>(scene, "PlainPopUp", [&](PlainPopUp* opened) { other = opened; });
    manager().addExperience(1, RefererCategory::MapTask, std::nullopt);
    ASSERT_NE(waitOpened(other), nullptr);
    loop.step(120);
    EXPECT_EQ(levelUpPopUpsOpened(), 0u);
    // No experience is added after this, so the waiting level-up has to be tried again without a
    // new change to trigger it.
    other->hideInitiated();
    ExperienceUpgradePopUp* popUp = waitLevelUp();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(levelUpPopUpsOpened(), 1u);
}

TEST_F(LevelScreensTest, ALevelUpNoLongerPossibleOnlyClosesThePopUp) {
    setExperience(1, 10);
    open();
    ExperienceUpgradePopUp* popUp = nullptr;
    // Opened directly and not through the route, so the test controls what happens between opening
    // and tapping.
    ExperienceUpgradePopUp::createPopUp(scene, scene, [&](ExperienceUpgradePopUp* opened) { popUp = opened; });
    ASSERT_NE(waitOpened(popUp), nullptr);
    // Leaves 5 of the 10 points while the pop-up is already open. The tap has to check the
    // requirement again, and then it closes without raising the level or granting items.
    manager().subtractExperience(5);
    popUp->levelUpButton->onClick();
    EXPECT_TRUE(popUp->hideStarted());
    EXPECT_EQ(manager().currentLevel().value(), 1);
    EXPECT_TRUE(mainBoard.calls.empty());
}

}  // namespace
}  // namespace bw
