#pragma once

#include "game/content/tasks/i_task.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <string>

namespace bw {

class GGButton;
class IMergeTableController;
class RootSubjectContext;
class SerGroup;
class WorldTaskController;

namespace ui {
class Sprite;
class Widget;
}  // namespace ui

// The pin over a map group with an open map task: its mark tells whether the task can be finished now, and a
// tap opens the task pop-up for the task.
class TaskPinViewer : public engine::Component {
public:
    enum class PinType { Items = 0, Experience = 1 };

    engine::Ref<RootSubjectContext> context;
    engine::Ref<GGButton> button;
    engine::Ref<ui::Widget> root;
    engine::Ref<ui::Sprite> canFinishSprite;
    engine::Ref<ui::Sprite> backgroundSprite;
    std::string spriteCanFinish;
    std::string spriteNotEnough;
    IMapTaskPtr lastTask;
    WorldTaskController* worldTaskController = nullptr;
    SerGroup* parentGroup = nullptr;

    void init(IMergeTableController* tableController, WorldTaskController& controller, IMapTaskPtr task,
              SerGroup& group);
    // Clears the group's pin when it is this one and destroys the pin.
    void remove();
    // The background at `depth`, the mark one above it.
    void setIconDepth(int depth);

private:
    void itemsChanged();
};

}  // namespace bw
