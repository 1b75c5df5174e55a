/*
 * Keeps one optional input block whose presence is the holding state: block() creates it on
 * demand, while let(), reapplyBoardScene() and release() do nothing without it.
 */
#include "board_scene/tutorials/lessons/lesson_block.h"

#include "board_scene/scene/merge_level_scene.h"
#include "platform/engine/game_object.h"

namespace bw {

void LessonBlock::block(engine::GameObject& layer) {
    if (!gui_) gui_.emplace();
    gui_->blockLayer(layer);
}

void LessonBlock::let(engine::GameObject& part) {
    if (gui_) gui_->ignoreLayer(part);
}

void LessonBlock::blockBoardScene(MergeLevelScene& scene) {
    block(scene.gameObject());
    // The exception must follow the block, since let() has no effect before a hold exists.
    if (scene.userInput) let(scene.userInput->gameObject());
}

void LessonBlock::reapplyBoardScene(MergeLevelScene* scene) {
    if (!gui_ || !scene) return;
    blockBoardScene(*scene);
}

void LessonBlock::release() {
    if (!gui_) return;
    gui_->unblockGUI();
    gui_.reset();
}

}  // namespace bw
