#pragma once

#include "board_scene/rendering/cloud_lock.h"
#include "board_scene/rendering/i_rendering_api.h"
#include "core/callbacks/engine_event.h"
#include "game/board/game/board_view_api.h"
#include "game/board/tables/table_cloud_info.h"
#include "platform/ui/sprite.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

// The cloud over a locked board area, with its lock.
class CloudWidget : public engine::Component {
public:
    engine::Ref<ui::Sprite> background;
    engine::Ref<UTweenManager> tween;
    engine::Ref<UTweenable> node;
    engine::Ref<CloudLock> lockViewer;

    // Rounded to whole pixels.
    void setSize(float x, float y);
    // The background at `depth`, the lock one above.
    void setDepth(int depth);
};

// Draws one cloud of the board; what the board game knows as its cloud renderer.
class BoardCloudRenderer : public CloudRenderer {
public:
    // Makes the cloud template under the items zone, sized, placed and in depth for the cloud.
    BoardCloudRenderer(IScreenRenderingApi& renderingApi, TableCloudInfo cloudInfo);
    ~BoardCloudRenderer() override;
    BoardCloudRenderer(const BoardCloudRenderer&) = delete;
    BoardCloudRenderer& operator=(const BoardCloudRenderer&) = delete;

    const TableCloudInfo& cloudInfo() const { return cloudInfo_; }
    CloudWidget* widget() const { return widget_.get(); }
    EngineEvent<TableCloudInfo> signalUnlockCloud;

    void setUnlockHandler(std::function<void()> onUnlock) override;
    void showCanUnlockAnimation() override;
    void onLockClick();
    // The first call only: shrinks the cloud away and removes it.
    void runDestroyAnimation();

private:
    TableCloudInfo cloudInfo_;
    IScreenRenderingApi* renderingApi_;
    engine::Ref<CloudWidget> widget_;
    bool isDestroyed_ = false;
    EngineEvent<>::ListenerId lockListener_ = 0;
};

}  // namespace bw
