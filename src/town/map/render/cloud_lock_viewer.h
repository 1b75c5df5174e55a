#pragma once

#include "game/content/tasks/ser_cloud_lock.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <memory>

namespace bw {

class CloudLock;
class ExperienceLockController;
class RootSubjectContext;
class SerGroup;
class UTweenManager;
class UTweenable;

namespace ui {
class Widget;
}

// The lock over a clouded map area: highlights the area once the player's level allows opening it, opens it
// on a tap, and when the lock is gone hides the area and shrinks away.
class CloudLockViewer : public engine::Component {
public:
    static constexpr float kHideTime = 0.3f;

    engine::Ref<RootSubjectContext> context;
    engine::Ref<UTweenManager> tween;
    engine::Ref<UTweenable> node;
    engine::Ref<ui::Widget> root;
    engine::Ref<CloudLock> cloudLockWidget;
    ExperienceLockController* lockController = nullptr;
    std::shared_ptr<const SerCloudLock> cloudLock;
    SerGroup* cloudGroup = nullptr;
    bool isMarkedUnlocked = false;
    bool isDestroyed = false;

    void init(ExperienceLockController& controller, std::shared_ptr<const SerCloudLock> lock, SerGroup& group);
    void setDepth(int depth);

private:
    void onReadyToBeUnlocked();
    void onLockClick();
    void refreshLock();
};

}  // namespace bw
