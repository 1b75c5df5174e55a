#pragma once

#include <string>
#include <vector>

#include "game/content/tasks/task_enums.h"
#include "game/content/tasks/task_list_templates.h"
#include "platform/engine/component.h"

namespace bw {

// The row templates and character portraits from which a task list picks the row of each task.
class TaskPanelAssets : public engine::Component, public TaskListTemplates {
public:
    // Sprite names, indexed by BoardTaskHero.
    std::vector<std::string> heroSprites;

    // The hero's portrait, or the first one when the list is shorter. Without portraits: logged, and the
    // empty name of no picture.
    std::string getHeroSprite(BoardTaskHero hero) const;
};

}  // namespace bw
