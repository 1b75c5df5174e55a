#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/economy/sales/backward_timer.h"
#include "shell/widgets/gg_button.h"

namespace bw {

class ChooseLevelScene;

// The town's league button with the time left: it opens the league; it shows only while the event is active for
// the player and hides when its countdown ends.
class CollectMagicBallsIcon : public engine::Component {
public:
    engine::Ref<GGButton> magicBallsButton;
    engine::Ref<BackwardTimer> magicBallsTimer;

    // The icon in the town's place for it, once per scene.
    static void placeInTown(ChooseLevelScene& scene);
    // Under `parent`, its button and countdown wired.
    static CollectMagicBallsIcon& create(engine::GameObject& parent);

    void init();
};

}  // namespace bw
