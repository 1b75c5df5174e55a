/*
 * Switches a remembered group of UI cameras: the first call stores the list, so later calls reach
 * that same group.
 */
#include "shell/popups/native_pop_up.h"

#include "platform/ui/ui_camera.h"

namespace bw {

void NativePopUp::setCameraAvailability(bool isEnabled) {
    if (!myCamera_) myCamera_.emplace(ui::UiCamera::all().begin(), ui::UiCamera::all().end());
    for (const engine::Ref<ui::UiCamera>& camera : *myCamera_) {
        if (ui::UiCamera* existing = camera.get()) existing->setEnabled(isEnabled);
    }
}

}  // namespace bw
