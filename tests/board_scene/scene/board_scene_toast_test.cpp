/*
 * Builds only the board's layout, without starting a game, and follows one toast from its
 * appearance under the toast start node to its removal.
 */
#include <gtest/gtest.h>

#include "board_scene/scene/merge_level_scene.h"
#include "platform/engine/game_object.h"
#include "shell/widgets/candy_label.h"
#include "support/engine_fixture.h"

namespace bw {
namespace {

class BoardSceneToastTest : public test::EngineFixture {
protected:
    BoardSceneToastTest() {
        // The toast template is registered before the layout is built, so showToast has something
        // to spawn from.
        MergeLevelScene::registerToastTemplate(engine().templates());
        root_ = engine::GameObject::create("Board");
        board_ = &MergeLevelScene::buildLayout(*root_);
    }

    engine::GameObject* toastStart() const { return root_->find("Toasts/ToastStart"); }

    engine::GameObject* root_ = nullptr;
    MergeLevelScene* board_ = nullptr;
};

TEST_F(BoardSceneToastTest, AToastShowsItsTextAndGoesAfterItsRise) {
    ASSERT_NE(toastStart(), nullptr);
    board_->showToast("Opens at level 4");
    step();
    ASSERT_EQ(toastStart()->childCount(), 1);
    auto* label = toastStart()->child(0)->getComponentInChildren<CandyLabel>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Opens at level 4");
    // 1.2 seconds is longer than the toast's life, so the start node is empty again.
    stepSeconds(1.2);
    EXPECT_EQ(toastStart()->childCount(), 0);
}

}  // namespace
}  // namespace bw
