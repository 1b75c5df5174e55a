#pragma once

#include "board_scene/scene/pending_content_view.h"
#include "board_scene/scene/tasks_view.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"

namespace bw {

// The board task row's template, under HeroSingleTaskWidget::kTemplateName.
void registerTaskRowTemplate(engine::ObjectTemplates& templates);

// The task panel: a horizontally scrolling strip of rows centred at (x, y) under `parent`.
TasksView& addTasksView(engine::GameObject& parent, float x, float y);

// The pending-content pocket at the head of the panel's table, as its default widget.
PendingContentView& addPendingContent(TasksView& view);

}  // namespace bw
