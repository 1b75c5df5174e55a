#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/ref.h"

namespace bw {

class BackwardTimer;
class ChooseLevelScene;
class GGButton;

// The piggy bank's sticker in the town: shown while the event runs, with a countdown to its end; a click opens
// the piggy bank's pop-up.
class PiggyEventSticker : public engine::Component {
public:
    static constexpr const char* kTemplate = "PiggyEventSticker";

    // Refreshes the town's sticker, made under its piggy place the first time the event runs.
    static void showInTown(ChooseLevelScene& scene);
    static void registerTemplate(engine::ObjectTemplates& templates);

    void init();
    void refreshPiggyEventIcon();
    void setTimer();

    engine::Ref<GGButton> piggyButton;
    engine::Ref<BackwardTimer> piggyBackwardTimer;

private:
    bool isTimerSet_ = false;
};

}  // namespace bw
