/*
 * Builds the object trees of the map's world widgets in code. Registration stores one builder
 * function per template name; a builder receives an instance whose root object already exists,
 * shrinks that root to map scale, adds components and child objects, and stores pointers to them
 * in the widget's viewer component. Sizes below the root are therefore plain UI units.
 */
#include "town/map/render/world_ui_templates.h"

#include "board_scene/rendering/board_templates.h"
#include "board_scene/rendering/cloud_lock.h"
#include "core/resources/sprite_names.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "platform/engine/transform.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"
#include "shell/widgets/gg_button.h"
#include "town/map/render/cloud_lock_viewer.h"
#include "town/map/render/editing_arrow.h"
#include "town/map/render/map_sprites.h"
#include "town/map/render/task_pin_viewer.h"

namespace bw {
namespace {

using engine::GameObject;
using engine::TemplateInstance;

constexpr float kUnitsScale = 1.0f / MapSprites::kPixelsPerUnit;

void toMapScale(GameObject& root) {
    root.transform().setLocalScale({kUnitsScale, kUnitsScale, 1.0f});
}

// Adds a square sprite as a child of the parent, so it inherits the root's map scale.
ui::Sprite* picture(GameObject& parent, const char* name, std::string_view sprite, int size) {
    auto* made = GameObject::create(name, &parent)->addComponent<ui::Sprite>();
    made->setSprite(sprite);
    made->setSize(size, size);
    return made;
}

void taskPin(TemplateInstance& instance) {
    GameObject& root = *instance.root;
    toMapScale(root);
    auto* pin = root.addComponent<TaskPinViewer>();
    pin->root = root.addComponent<ui::Widget>();
    pin->root->setSize(90, 90);
    pin->backgroundSprite = picture(root, "Background", sprite_names::kTaskMarkBackground, 90);
    // The mark starts with the same picture as spriteNotEnough, not the one in spriteCanFinish.
    pin->canFinishSprite = picture(root, "Mark", sprite_names::kChestPin, 90);
    pin->spriteCanFinish = std::string(sprite_names::kTaskMark);
    pin->spriteNotEnough = std::string(sprite_names::kChestPin);
    root.addComponent<ui::Button>();
    pin->button = root.addComponent<GGButton>();
}

void cloudLockViewer(TemplateInstance& instance) {
    GameObject& root = *instance.root;
    toMapScale(root);
    auto* viewer = root.addComponent<CloudLockViewer>();
    viewer->root = root.addComponent<ui::Widget>();
    viewer->tween = root.addComponent<UTweenManager>();
    // The tweenable sits on this middle object and the lock hangs below it, which keeps the root's
    // own transform, with its map scale, apart from the tweened one.
    GameObject& node = *GameObject::create("Node", &root);
    viewer->node = node.addComponent<UTweenable>();
    viewer->cloudLockWidget = &buildCloudLock(*GameObject::create("Lock", &node));
}

void editingArrow(TemplateInstance& instance) {
    GameObject& root = *instance.root;
    toMapScale(root);
    auto* arrow = root.addComponent<EditingArrow>();
    arrow->background = picture(root, "Background", sprite_names::kTimerBackground, 100);
    arrow->hover = picture(root, "Hover", sprite_names::kTimerOverlay, 100);
    ui::Sprite* fill = picture(root, "Fill", sprite_names::kTimerFill, 100);
    arrow->progress = root.addComponent<ui::ProgressBar>();
    arrow->progress->setForeground(fill);
}

}  // namespace

// These names must match the default template names in WorldRenderer; rename both together.
void registerWorldUITemplates(engine::ObjectTemplates& templates) {
    templates.registerTemplate("TaskPinViewer", taskPin);
    templates.registerTemplate("CloudLockViewer", cloudLockViewer);
    templates.registerTemplate("EditingArrow", editingArrow);
}

}  // namespace bw
