#pragma once

#include <optional>

#include "shell/popups/block_gui.h"

namespace bw {

class MergeLevelScene;

namespace engine {
class GameObject;
}

// The input hold of a lesson: the layers it blocks and the parts let through, released once.
class LessonBlock {
public:
    // Blocks `layer` in a fresh hold, or adds it to the one held.
    void block(engine::GameObject& layer);
    // Lets every collider under `part` react again while the hold lasts; nothing when not holding.
    void let(engine::GameObject& part);
    // The board scene held with only the board's touch component let through.
    void blockBoardScene(MergeLevelScene& scene);
    // Holds again what became active under the scene since and lets the board through; nothing once released.
    void reapplyBoardScene(MergeLevelScene* scene);
    void release();
    bool holding() const { return gui_.has_value(); }

private:
    std::optional<BlockGUI> gui_;
};

}  // namespace bw
