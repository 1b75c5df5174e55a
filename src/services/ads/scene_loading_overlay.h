#pragma once

namespace bw {

// Shows or hides the active scene's loading overlay around an ad; nothing without a scene or an overlay.
void setSceneLoadingOverlay(bool shown);

}  // namespace bw
