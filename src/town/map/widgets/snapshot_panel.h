#pragma once

#include "core/utils/vector2.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bw {

class SnapshotHandler;
class UTweenManager;
class WorldRenderer;

namespace ui {
class Panel;
class Texture;
}  // namespace ui

// While a pop-up that allows it covers the town, shows a still picture of the map camera's view instead of
// the live map: characters hidden and paused, floating remarks stopped, the camera drawing nothing. When the
// last such pop-up closes the live map comes back after a short pause.
class SnapshotPanel : public engine::Component {
public:
    static constexpr bool USE_SNAPSHOT_FEATURE = true;
    static constexpr float PAUSE_BEFORE_SNAPSHOT_REMOVE = 0.3f;
    static constexpr float kPauseBeforeCameraOff = 0.1f;

    engine::Ref<SnapshotHandler> snapshotHandler;
    engine::Ref<ui::Panel> snapshotPanel;
    engine::Ref<ui::Texture> texture;
    engine::Ref<UTweenManager> tween;
    engine::Ref<WorldRenderer> worldRenderer;
    bool isSnapshotCreated = false;
    bool isAddSnapshotRunning = false;

    // Starts taking a snapshot unless one is being taken.
    void addSnapshot();
    bool canCreateSnapshot() const;
    bool canRemoveSnapshot() const;
    bool isRemovalPlanned() const { return removalPlanned_; }

    // The screen size in pixels, measured once both sides are known.
    Vector2 panelSize();

protected:
    void start() override;
    void update() override;

private:
    void takeSnapshot();
    void onSnapshotRendered();
    void planRemoval();
    void removeSnapshot();

    bool removalPlanned_ = false;
    Vector2 measuredSize_;
    bool viewSizeKnown_ = false;
};

}  // namespace bw
