#pragma once

namespace bw {

namespace engine {
class GameObject;
}
class TasksActionViewer;

// The town's script player under the town scene's root: its full-screen panel (hidden, eating touches while a
// script plays), the "some time later" overlay and the player over the scene's map view.
TasksActionViewer& buildTasksActionViewer(engine::GameObject& sceneRoot);

}  // namespace bw
