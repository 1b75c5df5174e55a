#include "platform/ui/ui_camera.h"

#include "platform/engine/game_object.h"
#include "platform/ui/ui_root.h"

#include <algorithm>

namespace bw::ui {
namespace {

std::vector<UiCamera*>& cameras() {
    static std::vector<UiCamera*> list;  // Registry of the live cameras; each leaves at destruction.
    return list;
}

}  // namespace

UiCamera::UiCamera() {
    cameras().push_back(this);
}

UiCamera::~UiCamera() {
    std::erase(cameras(), this);
}

UiRoot* UiCamera::root() const {
    return UiRoot::of(gameObject());
}

const std::vector<UiCamera*>& UiCamera::all() {
    return cameras();
}

}  // namespace bw::ui
