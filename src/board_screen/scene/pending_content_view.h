#pragma once

#include <functional>

#include "board/game/board_view_api.h"
#include "board_screen/scene/tutorial_arrow_widget.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/gg_button.h"

namespace bw {

// The pocket that shows the next pending item beside the board; a tap on it puts the item on the board.
// It grows in when it gets an item and shrinks away when it has none.
class PendingContentView : public engine::Component, public PendingContentWidget {
public:
    static constexpr float SHOW_DURATION = 0.3f;

    engine::Ref<GGButton> contentButton;
    engine::Ref<UTweenManager> tween;
    engine::Ref<UTweenable> node;
    engine::Ref<engine::GameObject> pendingContentPlace;
    engine::Ref<TutorialArrowWidget> tutorialArrow;
    // The board's touch component forwards the tap.
    std::function<void()> onPendingContentClick;

    void setContentRenderer(CellContentRenderer* renderer) override;
    void playIdleAnimation(IdleAnimationType type) override;
    void onClick();
    CellContentRenderer* contentRenderer() const { return renderer_; }
    bool isShown() const { return shown_; }

protected:
    void start() override;

private:
    void show(bool shown);

    CellContentRenderer* renderer_ = nullptr;
    bool shown_ = false;
};

}  // namespace bw
