/*
 * Draws the town map through its loading task and checks what stands on it: groups, pins, cloud
 * locks, dark groups, camera and characters. A test opens the town, draws it, then changes the
 * tasks, day, level or a group's state and reads the outcome from the groups and the renderer.
 * Conditions that shape the drawing itself, such as an opened cloud or invalid time, are set
 * before or during the draw. Changes to the observed task lists show at once, without a step.
 */
#include "support/map/town_fixture.h"

#include "board_scene/rendering/cloud_lock.h"
#include "core/time/backend_time_manager.h"
#include "game/economy/levels/experience_lock_controller.h"
#include "platform/engine/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/sprite.h"
#include "shell/tween/u_tween_manager.h"
#include "town/map/camera/iso_input.h"
#include "town/map/click_actions/click_action.h"
#include "town/map/decoration/map_sprite_animation.h"
#include "town/map/groups/group_transitions.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/render/cloud_lock_viewer.h"
#include "town/map/render/group_widgets.h"
#include "town/map/render/task_pin_viewer.h"
#include "town/map/world_holder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bw {
namespace {

using test::TownFixture;

// Sorted, so that the order in which the controller lists its tasks does not matter in
// comparisons. No list at all gives an empty result.
std::vector<std::int32_t> activeTasks(WorldTaskController& controller) {
    std::vector<std::int32_t> ids;
    if (const auto tasks = controller.activeMapTasks().value()) {
        for (const IMapTaskPtr& task : *tasks) ids.push_back(task->tasksEditorId());
    }
    std::ranges::sort(ids);
    return ids;
}

// Leaves out entries whose pin is empty, as a task with an unknown group has: 40 with a pin and 41
// without give {40}.
std::vector<std::int32_t> pinnedTasks(const WorldRenderer& renderer) {
    std::vector<std::int32_t> ids;
    for (const auto& [id, pin] : renderer.activePins) {
        if (pin) ids.push_back(id);
    }
    return ids;
}

// A group that was never drawn has no node and counts as not shown. Otherwise the node and its
// parents must be active.
bool isShown(const SerGroup& group) {
    const engine::GameObject* node = group.groupTransform.get();
    return node && node->activeInHierarchy();
}

class WorldRendererTest : public TownFixture {};

TEST_F(WorldRendererTest, TheContentTownIsDrawnInSlicesWithItsPinsLockAndDay) {
    openTown(1);
    const std::vector<std::int32_t> progress = drawTown();
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::ranges::is_sorted(progress)) << "progress never goes back";
    EXPECT_EQ(progress.front(), 5) << "the copy is the first slice";
    EXPECT_EQ(progress.back(), 100);
    // At least three reports strictly between 5 and 90 are required, so drawing the tree in one go
    // would fail.
    EXPECT_TRUE(std::ranges::count_if(progress, [](int p) { return p > 5 && p < 90; }) >= 3)
        << "the tree reports by top-level group";
    EXPECT_NE(std::ranges::find(progress, 90), progress.end());
    EXPECT_TRUE(renderer->drawn);

    ASSERT_FALSE(activeTasks(*tasks).empty());
    EXPECT_EQ(pinnedTasks(*renderer), activeTasks(*tasks)) << "a pin for each active task";
    EXPECT_TRUE(stateGroup("garden").pinViewer);
    SerGroup& cloud = stateGroup("cloud_1");
    EXPECT_TRUE(isShown(cloud)) << "a locked cloud is drawn";
    EXPECT_TRUE(cloud.cloudLockViewer) << "and gets its lock";
    EXPECT_EQ(renderer->day_id, 1);
    EXPECT_TRUE(objectById("fountain").spriteAnimationRenderer);
    EXPECT_EQ(heroes->calls.front(), "init");
    EXPECT_NE(std::ranges::find(heroes->calls, "initMainHero"), heroes->calls.end());
    EXPECT_FALSE(renderer->tasksPinRoot->gameObject().name().empty());
}

TEST_F(WorldRendererTest, APortraitScreenCentresTheFirstTasksPlaceAndKeepsItInViewAtEveryZoom) {
    openTown(1);
    drawTown();
    SerGroup& garden = stateGroup("garden");
    const IMapTaskPtr first = tasks->activeMapTasks().value()->front();
    ASSERT_EQ(first->groupId(), std::optional<std::string>("garden"));
    const engine::Vector3 place = GroupWidgets::getGroupPosition(garden, *first, *renderer, 0.0f);
    // Shrinks the view by the same margin on each side and asks whether the place lies inside. For
    // a share of 0.5 the margin is (1 - 0.5) * 0.5 = 0.25 of the width, so a view 8 wide leaves 2
    // on either side and the middle 4 count.
    const auto inView = [&](float share) {
        const render::RectF view = input->getCameraSize();
        const float marginX = view.width * (1.0f - share) * 0.5f, marginY = view.height * (1.0f - share) * 0.5f;
        return place.x > view.x + marginX && place.x < view.x + view.width - marginX && place.y > view.y + marginY &&
               place.y < view.y + view.height - marginY;
    };
    EXPECT_NEAR(input->getCameraPosition().x, place.x, 1e-3f) << "the borders leave room to centre it";
    EXPECT_NEAR(input->getCameraPosition().y, place.y, 0.1f);
    for (const float zoom : {1.0f, 0.0f}) {
        SCOPED_TRACE(zoom);
        input->setZoomLevel(zoom, false);
        stepSeconds(1.0);
        EXPECT_TRUE(inView(0.5f)) << "in the middle half of the screen";
    }
}

TEST_F(WorldRendererTest, ASecondDrawAllReportsDoneAtOnce) {
    openTown(1);
    drawTown();
    // A draw that ran twice would add children, so their number is compared as well as the
    // progress.
    const std::size_t children = renderer->gameObject().childCount();
    const std::vector<std::int32_t> again = drawTown();
    ASSERT_FALSE(again.empty());
    EXPECT_TRUE(std::ranges::all_of(again, [](std::int32_t p) { return p == 100; })) << "done at once";
    EXPECT_EQ(renderer->gameObject().childCount(), children) << "nothing is drawn twice";
}

TEST_F(WorldRendererTest, InvalidGameTimeEndsTheDrawingWithoutCharactersPinsLocksOrCamera) {
    openTown(1);
    bool done = false;
    LoadingTaskPtr task = renderer->getDrawAllWorldLoadingTask(info);
    std::vector<std::int32_t> progress;
    // Time turns invalid inside the progress callback, at the first report above 5. The copy of
    // the world is finished by then and the tree is being drawn, so the task starts with valid
    // time and loses it halfway.
    task->start(
        [&](std::int32_t p) {
            progress.push_back(p);
            if (p > 5) BackendTimeManager::Instance()->setTimeValidity(false);
        },
        [&done] { done = true; });
    ASSERT_TRUE(loop.stepUntil([&done] { return done; }));
    EXPECT_FALSE(renderer->drawn);
    EXPECT_TRUE(renderer->activePins.empty());
    EXPECT_FALSE(heroes && std::ranges::find(heroes->calls, "initMainHero") != heroes->calls.end());
    // The copy made at the start is still there, which lets the cloud be looked up although the
    // drawing never finished.
    ASSERT_TRUE(renderer->world);
    EXPECT_FALSE(renderer->world->stateGroups.at("cloud_1")->cloudLockViewer);
    EXPECT_EQ(std::ranges::count(progress, 100), 1) << "only the task runner's own end: no characters slice";
}

TEST_F(WorldRendererTest, AConditionalGroupHiddenByItsParentsStateIsDrawnByALaterStateChange) {
    openTown(1);
    drawTown();
    SerGroup& garden = stateGroup("garden");
    SerGroup* planted = nullptr;
    // Looks for a child of the garden whose first visible state is garden_1, a state the garden is
    // not in yet.
    for (const SerGroupPtr& child : garden.childGroups) {
        if (child->visibleInStates && child->visibleInStates->front() == "garden_1") planted = child.get();
    }
    ASSERT_NE(planted, nullptr);
    EXPECT_FALSE(planted->groupTransform) << "not drawn in the default state";
    // The child has no node so far, so the transition has to draw it and its objects; switching on
    // something already there would not be enough.
    GroupTransitions::transitToState(garden, "garden_1", TransitionConfig::createDecorSimpleTransition(),
                                     renderer->groupStage());
    EXPECT_TRUE(isShown(*planted));
    EXPECT_TRUE(planted->childObjects.front()->objectTransform);
}

TEST_F(WorldRendererTest, AFriendsTownHasNoCollidersClicksPinsOrLocks) {
    // The second argument opens the town as a friend's. The drawing completes as usual, but
    // nothing that reacts to the player is made.
    openTown(5, false);
    drawTown();
    EXPECT_TRUE(renderer->drawn);
    EXPECT_TRUE(renderer->activePins.empty());
    EXPECT_TRUE(renderer->drawnClickActionObjects.empty());
    EXPECT_FALSE(stateGroup("cloud_1").cloudLockViewer);
    SerObject& bush = objectById("bush_front");
    // The object has to be drawn, or the collider and click checks would have nothing to look at.
    ASSERT_TRUE(bush.objectTransform);
    EXPECT_EQ(bush.objectTransform->colliderType, IsoTransform::ColliderType::NoCollider);
    EXPECT_EQ(bush.objectTransform->gameObject().getComponent<ClickAction>(), nullptr);
}

// A map task that the test names, of a group that may be missing.
class NamedTask : public SerTask {
public:
    NamedTask(std::int32_t editorId, std::optional<std::string> group) : id_(editorId), group_(std::move(group)) {}
    // Returns a reference to the member, so it is valid only as long as the task lives.
    const std::optional<std::string>& groupId() const override { return group_; }
    std::int32_t tasksEditorId() const override { return id_; }

private:
    std::int32_t id_;
    std::optional<std::string> group_;
};

TEST_F(WorldRendererTest, PinsFollowTheActiveTasksAndAMissingGroupGetsAnEntryWithoutPin) {
    openTown(1);
    drawTown();
    const IMapTaskPtr well = std::make_shared<NamedTask>(40, "well");
    const IMapTaskPtr nowhere = std::make_shared<NamedTask>(41, "no_such_group");
    // Both tasks get an entry within this call, but 41 names no known group and its entry holds no
    // pin. The count is asserted before at(41), which throws for a key that is not there.
    tasks->activeMapTasks().setValue(std::make_shared<std::vector<IMapTaskPtr>>(std::vector{well, nowhere}));
    EXPECT_EQ(pinnedTasks(*renderer), (std::vector<std::int32_t>{40}));
    ASSERT_EQ(renderer->activePins.count(41), 1u);
    EXPECT_FALSE(renderer->activePins.at(41));
    EXPECT_FALSE(stateGroup("garden").pinViewer) << "the garden's task left: its pin is removed";

    // Dropping 41 must not disturb the pin of the task that stays.
    tasks->activeMapTasks().setValue(std::make_shared<std::vector<IMapTaskPtr>>(std::vector{well}));
    EXPECT_EQ(renderer->activePins.count(41), 0u) << "the entry without pin goes like the others";
    EXPECT_TRUE(stateGroup("well").pinViewer);
}

TEST_F(WorldRendererTest, APinSwitchesToItsReadyMarkInPlace) {
    openTown(1);
    drawTown();
    TaskPinViewer* pin = stateGroup("garden").pinViewer.get();
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->canFinishSprite->spriteName(), pin->spriteNotEnough);
    // Filled before the list is set, because setting the list is what makes the pin look again.
    // That list is empty, so the ready mark cannot come from its contents.
    tasks->finishable = {1};
    tasks->canFinishMapTasks().setValue(std::make_shared<std::vector<IMapTaskPtr>>());
    EXPECT_EQ(stateGroup("garden").pinViewer.get(), pin) << "the same pin";
    EXPECT_EQ(pin->canFinishSprite->spriteName(), pin->spriteCanFinish);
}

TEST_F(WorldRendererTest, TheSameDayTwiceChangesNothingAndARedrawAppliesItAgain) {
    openTown(1);
    drawTown();
    SerGroup* dark = nullptr;
    for (const SerGroupPtr& group : renderer->world->root->childGroups) {
        if (group->blackUntilDay == 4) dark = group.get();
    }
    ASSERT_NE(dark, nullptr);
    EXPECT_TRUE(dark->is_black) << "dark until day 4";
    // Day 4 itself is already light: a group with blackUntilDay 4 is dark up to day 3.
    renderer->setDayId(4);
    EXPECT_FALSE(dark->is_black);
    // Darkened by hand, so that a second setDayId(4) that did apply the day would be noticed by
    // making the group light again.
    GroupTransitions::setGroupBlack(*dark, true);
    renderer->setDayId(4);
    EXPECT_TRUE(dark->is_black) << "the same day again does nothing";

    renderer->destroyWorld();
    // With the day back at -1, day 1 counts as new in the next drawing and is applied to the fresh
    // groups.
    EXPECT_EQ(renderer->day_id, -1);
    EXPECT_TRUE(renderer->activePins.empty());
    EXPECT_TRUE(renderer->drawnClickActionObjects.empty());
    EXPECT_FALSE(renderer->world);
    EXPECT_TRUE(renderer->isDestroyed()) << "the characters went with the map";
    step();
    drawTown();
    EXPECT_EQ(renderer->day_id, 1);
    EXPECT_EQ(pinnedTasks(*renderer), activeTasks(*tasks));
}

TEST_F(WorldRendererTest, TheDestroyedMapsTaskSubscriptionEndsWithIt) {
    openTown(1);
    drawTown();
    renderer->destroyWorld();
    const IMapTaskPtr well = std::make_shared<NamedTask>(40, "well");
    // On a drawn map this task gets a pin, so a subscription that was still alive would leave an
    // entry here.
    tasks->activeMapTasks().setValue(std::make_shared<std::vector<IMapTaskPtr>>(std::vector{well}));
    EXPECT_TRUE(renderer->activePins.empty()) << "no pin is made over a map that is gone";
}

TEST_F(WorldRendererTest, ALockHighlightsOnceAndAtLevelThreeOpensThroughTheLockSave) {
    openTown(1);
    drawTown();
    SerGroup& cloud = stateGroup("cloud_1");
    CloudLockViewer* viewer = cloud.cloudLockViewer.get();
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->isMarkedUnlocked);
    EXPECT_EQ(cloud.currentEffect, SerGroup::AdditionalEffect::None);

    // Reaching level 3 only marks the cloud and highlights it. The lock stays active and the cloud
    // closed until the player clicks.
    atLevel(3);
    EXPECT_TRUE(viewer->isMarkedUnlocked);
    EXPECT_EQ(cloud.currentEffect, SerGroup::AdditionalEffect::ColorHighlight);
    EXPECT_TRUE(viewer->cloudLockWidget->lockActive());
    // Taken while the highlight runs; a second highlight at level 4 would raise this number.
    const std::size_t tweens = renderer->tweenManager->runningCount();
    atLevel(4);
    EXPECT_EQ(renderer->tweenManager->runningCount(), tweens) << "the highlight starts once";

    // The click goes through the lock controller, which knows the cloud as map_cloud_1, the
    // group's id with a prefix. It opens the lock, queues the save action and changes the player's
    // record before any frame is stepped.
    viewer->cloudLockWidget->onLockClick();
    EXPECT_FALSE(tasks->cloudLocks()->isLocked("map_cloud_1"));
    ASSERT_FALSE(queued().empty());
    EXPECT_EQ(queued().back().actionType, "merge.experience-lock.save");
    bool unlockedInRecord = false;
    for (const auto& entry : record().mergeData->experienceLocks) {
        // Searches the text of each entry, so the check depends only on the id being in there and
        // not on how an entry is laid out.
        if (entry.json().ToString().find("map_cloud_1") != std::string::npos) unlockedInRecord = true;
    }
    EXPECT_TRUE(unlockedInRecord) << "the save reached the record";
    EXPECT_FALSE(isShown(cloud)) << "the cloud is hidden";
    // The cloud is hidden at once, but its lock viewer may take up to this half second to go. The
    // pin root is searched too, so a viewer merely let go by its group would still be found.
    stepSeconds(0.5);
    EXPECT_FALSE(cloud.cloudLockViewer);
    EXPECT_EQ(renderer->tasksPinRoot->gameObject().getComponentsInChildren<CloudLockViewer>(true).size(), 0u);
}

TEST_F(WorldRendererTest, AnOpenedCloudIsNeverDrawn) {
    openTown(3);
    // Opened before the drawing, so the cloud must be left out altogether: it has no node, where a
    // cloud opened by a click was drawn first and then hidden.
    tasks->cloudLocks()->unlock("map_cloud_1");
    drawTown();
    EXPECT_FALSE(stateGroup("cloud_1").groupTransform);
    EXPECT_FALSE(stateGroup("cloud_1").cloudLockViewer);
}

}  // namespace
}  // namespace bw
