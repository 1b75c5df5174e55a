#pragma once

#include <functional>

#include "core/utils/vector2.h"
#include "platform/engine/component.h"

namespace bw {

class SceneFlyAnimationViewer;

// The piggy-bank button over the board, which the piggy-bank event provides.
class BoardPiggyBankButton : public engine::Component {
public:
    // Puts the button out of sight.
    virtual void hide() = 0;
};

// Builds the button, hidden, under `parent`, sliding between the local positions `hiddenAt` and `shownAt`; its
// crystals fly with `flights`.
using BoardPiggyBankButtonFactory = std::function<BoardPiggyBankButton&(
    engine::GameObject& parent, Vector2 hiddenAt, Vector2 shownAt, SceneFlyAnimationViewer* flights)>;

}  // namespace bw
