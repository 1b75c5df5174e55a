#pragma once

#include <optional>
#include <vector>

#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace ui {
class UiCamera;
}

// A pop-up that stands for a dialog the platform draws: the UI cameras are switched off while it shows.
class NativePopUp : public PopUp {
public:
    // The cameras are those that exist at the first call; each that still exists is switched on or off.
    void setCameraAvailability(bool isEnabled);

private:
    std::optional<std::vector<engine::Ref<ui::UiCamera>>> myCamera_;
};

}  // namespace bw
