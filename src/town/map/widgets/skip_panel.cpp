/*
 * Hides its own object on awakening, brings it back on request at a fresh depth, and turns a tap
 * on the button into a signal followed by hiding.
 */
#include "town/map/widgets/skip_panel.h"

#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "shell/scenes/game_scene.h"
#include "shell/widgets/gg_button.h"

namespace bw {

void SkipPanel::awake() {
    gameObject().setActive(false);
    if (GGButton* button = tapToSkipButton.get()) {
        engine::Ref<SkipPanel> self = this;
        button->signalOnClick().addListener([self] {
            if (!self) return;
            // The signal goes out before the hiding, so a showSkipPanel call made by a listener
            // during it is undone by the next line.
            self->signalOnSkipClick.invoke();
            self->hide();
        });
    }
}

void SkipPanel::showSkipPanel() {
    gameObject().setActive(true);
    if (ui::Panel* panel = skipPanel.get()) {
        panel->gameObject().setActive(true);
        panel->setDepth(GameScene::NextDepth());
    }
}

void SkipPanel::hide() {
    gameObject().setActive(false);
}

}  // namespace bw
