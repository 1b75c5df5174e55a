/*
 * Keeps the registry of live UI roots and works out the camera through which a root's tree is
 * seen. A root joins the registry in its constructor and leaves it in its destructor. The camera
 * is built anew on each call from the screen size and the root's position, so a resize or a move
 * needs no refresh.
 */
#include "platform/ui/ui_root.h"

#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_system.h"

#include <algorithm>

namespace bw::ui {
namespace {

std::vector<UiRoot*>& roots() {
    static std::vector<UiRoot*> list;  // Registry of the live roots; each leaves at destruction.
    return list;
}

}  // namespace

UiRoot::UiRoot() {
    roots().push_back(this);
}

UiRoot::~UiRoot() {
    std::erase(roots(), this);
}

// This is the live list itself, so creating or destroying a root during a loop over it changes it.
const std::vector<UiRoot*>& UiRoot::all() {
    return roots();
}

render::PixelSize UiRoot::screenSize() const {
    if (const UiSystem* system = UiSystem::tryCurrent()) return system->screenSize();
    return {kDesignWidth, kDesignHeight};
}

render::OrthographicCamera UiRoot::camera() const {
    const render::PixelSize screen = screenSize();
    const UiScale fitted = fitToWidth(screen);
    const engine::Vector3 centre = transform().position();
    // At least one pixel each way, so a screen of size 0 still gives a viewport with an area.
    const render::RectF viewport{0.0f, 0.0f, static_cast<float>(std::max(screen.width, 1)),
                                 static_cast<float>(std::max(screen.height, 1))};
    // Half the visible height in UI units: 1920 pixels at 1 pixel per unit give 960.
    return {{centre.x, centre.y}, viewport.height / (2.0f * fitted.pixelsPerUnit), viewport};
}

// The search does not ask whether the root it finds is enabled.
UiRoot* UiRoot::of(const engine::GameObject& object) {
    for (const engine::GameObject* current = &object; current; current = current->parent()) {
        if (UiRoot* root = current->getComponent<UiRoot>()) return root;
    }
    return nullptr;
}

UiRoot& addUiRoot(engine::GameObject& object) {
    if (!object.getComponent<Panel>()) object.addComponent<Panel>();
    UiRoot* root = object.getComponent<UiRoot>();
    if (!root) root = object.addComponent<UiRoot>();
    if (!object.getComponent<UiCamera>()) object.addComponent<UiCamera>();
    return *root;
}

}  // namespace bw::ui
