#pragma once

#include <optional>

#include "core/callbacks/engine_event.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "shell/widgets/gg_button.h"

namespace bw {

// The store button: its attention mark shows while the daily deals were last saved on another device day,
// and goes at the first tap until the button is made again.
class ButtonStore : public engine::Component {
public:
    engine::Ref<engine::GameObject> attentionIcon;
    engine::Ref<GGButton> button;

    void showAttentionIcon();
    void hideAttentionIcon();

protected:
    void start() override;

private:
    std::optional<EngineEvent<>::ListenerId> clickListener_;
};

}  // namespace bw
