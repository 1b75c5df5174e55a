#pragma once

namespace bw {

namespace engine {
class GameObject;
}
class MainDialogViewer;

// The big dialogue's widgets on the 1080 x 1920 interface: the bars, the backgrounds, the two portrait slots, the
// text panel with its typer and skip button, and the place of the new-task icon. Registers the "MapNewTask"
// template when it is missing.
MainDialogViewer& buildMainDialogViewer(engine::GameObject& parent);

}  // namespace bw
