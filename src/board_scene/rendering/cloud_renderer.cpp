/*
 * Places a board cloud and carries its unlock request to the game. A tap goes from the button to
 * CloudLock, which signals only once it is active; the renderer then invokes signalUnlockCloud
 * with its cloud info, and the handlers decide what follows. The cloud itself goes away only
 * through runDestroyAnimation.
 */
#include "board_scene/rendering/cloud_renderer.h"

#include "core/utils/rounding.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "shell/tween/easing.h"

namespace bw {

void CloudWidget::setSize(float x, float y) {
    if (!background) return;
    background->setSize(static_cast<int>(roundHalfToEven(x)), static_cast<int>(roundHalfToEven(y)));
}

void CloudWidget::setDepth(int depth) {
    if (background) background->setDepth(depth);
    // CloudLock adds one more for its labels: at depth 540 the background is at 540, the lock
    // picture at 541 and the labels at 542.
    if (lockViewer) lockViewer->setDepth(depth + 1);
}

BoardCloudRenderer::BoardCloudRenderer(IScreenRenderingApi& renderingApi, TableCloudInfo cloudInfo)
    : cloudInfo_(std::move(cloudInfo)), renderingApi_(&renderingApi) {
    engine::GameObject* root =
        renderingApi.placeTemplate(renderingApi.animationAssets().cloudTemplate, RenderingZone::Items);
    CloudWidget* widget = root ? root->getComponent<CloudWidget>() : nullptr;
    // With no widget the renderer stays usable but inert: the other methods test `widget_` before
    // touching it.
    if (!widget) return;
    widget_ = widget;
    root->setName("Cloud_" + cloudInfo_.cloudId);
    const TableRenderingInfo& info = renderingApi.tableRenderingInfo();
    const auto cell = static_cast<float>(info.cellSize());
    const auto w = static_cast<float>(cloudInfo_.size.width);
    const auto h = static_cast<float>(cloudInfo_.size.height);
    // The extra tenth of a cell makes the cloud overlap its edges: 3 cells of 100 give a width of
    // 310.
    widget->setSize((w + 0.1f) * cell, (h + 0.1f) * cell);
    widget->setDepth(renderingApi.getBaseDepth(ZDepth::CloudsDepth, cloudInfo_.position));
    // Cell coordinates refer to cell centres, hence the -0.5. A cloud at x = 2 and 3 wide covers
    // cells 2, 3 and 4, and 2 + 1.5 - 0.5 = 3 is its middle.
    const Vector2 centre = info.pointToPoint(Vector2{static_cast<float>(cloudInfo_.position.x) + w * 0.5f - 0.5f,
                                                     static_cast<float>(cloudInfo_.position.y) + h * 0.5f - 0.5f});
    root->transform().setLocalPosition({centre.x, centre.y, 0.0f});
    if (CloudLock* lock = widget->lockViewer.get()) {
        lock->init(cloudInfo_.level);
        // Captures the API pointer rather than the renderer, so the API must outlive the lock.
        lock->showToast = [api = renderingApi_](const std::string& message) { api->showMessage(message); };
        lockListener_ = lock->signalOnLockClick.addListener([this] { onLockClick(); });
    }
}

BoardCloudRenderer::~BoardCloudRenderer() {
    // The lock can outlive this renderer and its listener holds `this`, so it must be removed
    // here.
    if (CloudWidget* widget = widget_.get())
        if (CloudLock* lock = widget->lockViewer.get()) lock->signalOnLockClick.removeListener(lockListener_);
}

void BoardCloudRenderer::setUnlockHandler(std::function<void()> onUnlock) {
    // Adds to the handlers already there, so a second call makes both run. The handler must not be
    // empty, as it is called unchecked.
    signalUnlockCloud.addListener([handler = std::move(onUnlock)](const TableCloudInfo&) { handler(); });
}

void BoardCloudRenderer::showCanUnlockAnimation() {
    if (CloudWidget* widget = widget_.get())
        if (CloudLock* lock = widget->lockViewer.get()) lock->markAsCanUnlock();
}

void BoardCloudRenderer::onLockClick() {
    signalUnlockCloud.invoke(cloudInfo_);
}

void BoardCloudRenderer::runDestroyAnimation() {
    if (isDestroyed_) return;
    // Set before the widget is checked, so a call that finds nothing to animate counts as the
    // first one too.
    isDestroyed_ = true;
    CloudWidget* widget = widget_.get();
    if (!widget || !widget->tween || !widget->node) return;
    TweenActionPtr shrink = UTweenAction::Ease(Easing::EaseInBack(), UTweenAction::ScaleTo(0.3f, 0.0f));
    // Removal is chained after the shrink, so the cloud stays in the scene until it has reached
    // scale 0.
    shrink->then(UTweenAction::RemoveFromParent());
    widget->tween->runAction(widget->node.get(), shrink);
}

}  // namespace bw
