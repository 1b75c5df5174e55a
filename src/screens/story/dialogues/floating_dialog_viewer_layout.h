#pragma once

namespace bw {

namespace engine {
class GameObject;
}
class FloatingDialogViewer;

// The speech bubble on the 1080 x 1920 interface: the allowed zone, the bubble with its text and the skip button.
FloatingDialogViewer& buildFloatingDialogViewer(engine::GameObject& parent);

}  // namespace bw
