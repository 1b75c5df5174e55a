/*
 * Opens editor scenes by name and inspects the active scene in two stages. Right after opening,
 * the scene holds a world that has not been drawn yet. Two engine steps later the world is drawn,
 * cameras are disabled and WorldHolder has its tasks.
 */
#include "tools/editor/tasks_editor_scene.h"

#include <gtest/gtest.h>

#include "shell/scenes/scene_links.h"
#include "support/log_capture.h"
#include "support/map/town_fixture.h"
#include "town/map/render/world_renderer.h"
#include "town/map/world_holder.h"

namespace bw {
namespace {

class TasksEditorSceneTest : public test::TownFixture {};

TEST_F(TasksEditorSceneTest, OpensByItselfAndDrawsTheWholeMapTheNextFrame) {
    ASSERT_TRUE(openEditorScene("TasksEditor"));
    auto* scene = dynamic_cast<TasksEditorScene*>(GameScene::activeScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->shouldStartFromLaunch());
    ASSERT_TRUE(scene->world);
    EXPECT_FALSE(scene->world->drawn) << "drawn the frame after the scene is enabled";

    // Drawing is deferred to a later frame, so the state groups, holder and child objects can be
    // checked only after these steps.
    step(2);
    EXPECT_TRUE(SceneLinks::current().disableCameras);
    ASSERT_TRUE(scene->world->drawn);
    ASSERT_TRUE(scene->world->world);
    EXPECT_FALSE(scene->world->world->stateGroups.empty());
    EXPECT_TRUE(WorldHolder::Instance().tasks());
    EXPECT_FALSE(WorldHolder::Instance().isDebug());
    EXPECT_GT(scene->world->gameObject().childCount(), 0u);
}

TEST_F(TasksEditorSceneTest, OnlyTheEditorScenesOpen) {
    test::LogCapture log;
    EXPECT_FALSE(openEditorScene("ChooseLevelScene"));
    EXPECT_TRUE(log.contains("[TasksEditor] No editor scene ChooseLevelScene", engine::LogLevel::Error));
    // A refused name must leave no scene behind, so this is checked before the accepted name makes
    // one active.
    EXPECT_EQ(GameScene::activeScene(), nullptr);
    EXPECT_TRUE(openEditorScene("HolidayTasksEditor"));
    ASSERT_NE(GameScene::activeScene(), nullptr);
    EXPECT_EQ(GameScene::activeScene()->gameObject().name(), "HolidayTasksEditor");
}

}  // namespace
}  // namespace bw
