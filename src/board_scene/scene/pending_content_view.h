#pragma once

#include <functional>

#include "board_scene/scene/tasks_view_widget.h"
#include "game/board/game/board_view_api.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/shared/tutorial_arrow_widget.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/gg_button.h"

namespace bw {

// The pocket that shows the next pending item at the head of the task panel; a tap on it puts the item on the
// board. It grows in when it gets an item and shrinks away when it has none. It holds the item's widget as its
// own child, so the item scrolls with the panel and draws over the pocket.
class PendingContentView : public TasksViewWidget, public PendingContentWidget {
public:
    static constexpr float SHOW_DURATION = 0.3f;
    // Above every task row (0 .. 10).
    static constexpr int kOrder = 1000000;

    engine::Ref<GGButton> contentButton;
    engine::Ref<UTweenManager> tween;
    engine::Ref<UTweenable> node;
    engine::Ref<engine::GameObject> pendingContentPlace;
    engine::Ref<TutorialArrowWidget> tutorialArrow;
    // The board's touch component forwards the tap.
    std::function<void()> onPendingContentClick;

    void init(TasksView& parent) override;
    int order() const override { return kOrder; }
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
