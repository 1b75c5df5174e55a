#pragma once

#include <array>
#include <string_view>

#include "core/callbacks/callback_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/popups/how_to_play_window.h"
#include "shell/popups/message_pop_up.h"

namespace bw {

class StateLayout;
class UTweenManager;
class UTweenable;

std::string_view stateName(HowToPlayLayout layout);

// The three steps of the merge loop inside the message window "HowToPlayPopUp": the pictures and the arrows
// between them grow in one after another, the last 4.2 s after the start.
class HowToPlayPopUp : public engine::Component {
public:
    static constexpr const char* kScene = "HowToPlayPopUp";

    struct Appearance {
        float delay;
        float duration;
    };
    // item1, arrow1, item2, arrow2, item3, arrow3.
    static constexpr std::array<Appearance, 6> kAppearances{
        {{0.0f, 0.1f}, {0.1f, 0.9f}, {1.0f, 0.7f}, {1.7f, 0.9f}, {2.6f, 0.7f}, {3.3f, 0.9f}}};

    // Remembers `layout` for the window that opens next, then opens the message window over `parent`; its
    // close and its button both run `onClose`.
    static void create(GameScene* parent, CallbackVoid onClose, HowToPlayLayout layout,
                       PopUp::Callback<MessagePopUp> callback);
    // The layout of the last request.
    static HowToPlayLayout& state();

    engine::Ref<UTweenable> item1;
    engine::Ref<UTweenable> item2;
    engine::Ref<UTweenable> item3;
    engine::Ref<UTweenable> arrow1;
    engine::Ref<UTweenable> arrow2;
    engine::Ref<UTweenable> arrow3;
    engine::Ref<UTweenManager> tween;
    engine::Ref<StateLayout> layout;

protected:
    void start() override;
};

}  // namespace bw
