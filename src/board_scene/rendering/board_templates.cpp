/*
 * Builds the board's objects in code. registerBoardTemplates ties names from the assets to the
 * builder functions here; a builder adds the view component to the instance's root, creates the
 * children and stores references to them in the component's fields. Where a builder adds a tween
 * manager it sits on the root, while the tweenable node sits on the object that should move, which
 * may be a single child. The cloud builder gets its lock from buildCloudLock, which can also be
 * called on an object made elsewhere.
 */
#include "board_scene/rendering/board_templates.h"

#include "board_scene/rendering/closed_chest_overlay.h"
#include "board_scene/rendering/cloud_renderer.h"
#include "board_scene/rendering/energy_overlay.h"
#include "board_scene/rendering/simple_item_widget.h"
#include "board_scene/rendering/task_item_overlay.h"
#include "board_scene/rendering/time_constraint_overlay.h"
#include "board_scene/rendering/web_and_bubble_overlays.h"
#include "core/resources/sprite_names.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"
#include "platform/ui/box_collider.h"
#include "screens/shared/table_sprite.h"

namespace bw {

namespace {

using engine::GameObject;
using engine::TemplateInstance;

// Returns the new component, not the child object; callers that need to add more to the child
// reach it through gameObject().
template <typename T>
T* childWith(GameObject& parent, const char* name) {
    return GameObject::create(name, &parent)->addComponent<T>();
}

// Sets the picture only. Size, depth and position are left to the caller or to the setters of the
// widget that owns the child.
ui::Sprite* pictureChild(GameObject& parent, const char* name, std::string_view sprite) {
    ui::Sprite* picture = childWith<ui::Sprite>(parent, name);
    picture->setSprite(sprite);
    return picture;
}

// Copies the clip name into a string of its own, so the result doesn't depend on the flipbook's
// storage.
anim::SkeletonClip clip(const sprite_names::Flipbook& book) {
    return {"fx", std::string(book.clip)};
}

void simpleItem(TemplateInstance& instance) {
    GameObject& root = *instance.root;
    auto* widget = root.addComponent<SimpleItemWidget>();
    widget->tween = root.addComponent<UTweenManager>();
    // The node shares the root with the sprite, so tweening it carries the whole item along, the
    // shine child included.
    widget->node = root.addComponent<UTweenable>();
    widget->sprite = root.addComponent<ui::Sprite>();
    widget->shineAnimation = childWith<UISkeleton>(root, "Shine");
    widget->shineClip = clip(sprite_names::kShine);
    widget->storageClip = clip(sprite_names::kStorage);
    widget->dustAnimation = clip(sprite_names::kDust);
}

void energyOverlay(TemplateInstance& instance) {
    GameObject& root = *instance.root;
    auto* widget = root.addComponent<EnergyOverlayWidget>();
    widget->tween = root.addComponent<UTweenManager>();
    widget->sprite = pictureChild(root, "Sign", sprite_names::kEnergySign);
    // The sign and the energy skeleton each get a node on their own object, so one can be tweened
    // without moving the other or the root.
    widget->node = widget->sprite->gameObject().addComponent<UTweenable>();
    widget->energyAnimation = childWith<UISkeleton>(root, "Energy");
    widget->animatedNode = widget->energyAnimation->gameObject().addComponent<UTweenable>();
    widget->energyClip = clip(sprite_names::kEnergy);
}

void taskItemOverlay(TemplateInstance& instance) {
    GameObject& root = *instance.root;
    auto* widget = root.addComponent<TaskItemOverlayWidget>();
    widget->rootWidget = root.addComponent<ui::Widget>();
    widget->tween = root.addComponent<UTweenManager>();
    // On the root, so the background and the mark move as one.
    widget->node = root.addComponent<UTweenable>();
    widget->background = pictureChild(root, "Background", sprite_names::kTaskMarkBackground);
    widget->sprite = pictureChild(root, "Mark", sprite_names::kTaskMark);
}

void timeConstraint(TemplateInstance& instance) {
    GameObject& root = *instance.root;
    auto* widget = root.addComponent<TimeConstraintWidget>();
    widget->rootWidget = root.addComponent<ui::Widget>();
    widget->background = pictureChild(root, "Background", sprite_names::kTimerBackground);
    widget->fill = pictureChild(root, "Fill", sprite_names::kTimerFill);
    widget->overlay = pictureChild(root, "Overlay", sprite_names::kTimerOverlay);
    // The bar lives on the fill's object and has that same picture as its foreground; it starts
    // empty.
    widget->progressBar = widget->fill->gameObject().addComponent<ui::ProgressBar>();
    widget->progressBar->setForeground(widget->fill.get());
    widget->progressBar->setValue(0.0f);
}

void closedChest(TemplateInstance& instance) {
    GameObject& root = *instance.root;
    auto* widget = root.addComponent<ClosedChestWidget>();
    widget->rootWidget = root.addComponent<ui::Widget>();
    widget->tween = root.addComponent<UTweenManager>();
    widget->pin = pictureChild(root, "Pin", sprite_names::kChestPin);
    widget->pinNode = widget->pin->gameObject().addComponent<UTweenable>();
    // Must agree with `isPinVisible`, which starts false: togglePin ignores a request equal to the
    // flag, so a pin left active here could not be hidden by togglePin(false).
    widget->pin->gameObject().setActive(false);
}

void blockedWeb(TemplateInstance& instance) {
    GameObject& root = *instance.root;
    auto* widget = root.addComponent<BlockedWebWidget>();
    widget->root = root.addComponent<ui::Widget>();
    widget->layer0 = pictureChild(root, "Layer0", sprite_names::kWebLayer0);
    widget->layer1 = pictureChild(root, "Layer1", sprite_names::kWebLayer1);
}

void bubble(TemplateInstance& instance) {
    GameObject& root = *instance.root;
    auto* widget = root.addComponent<BubbleWidget>();
    widget->root = root.addComponent<ui::Widget>();
    widget->tween = root.addComponent<UTweenManager>();
    widget->layer0 = pictureChild(root, "Layer0", sprite_names::kBubble);
    // The node is on the bubble picture rather than the root, so tweening it leaves the video icon
    // alone.
    widget->node = widget->layer0->gameObject().addComponent<UTweenable>();
    widget->videoIcon = pictureChild(root, "Video", sprite_names::kVideoIcon);
    // These calls come last, when the layers, node and tween manager they may work with are
    // already assigned.
    widget->setVideoBubble(false);
    widget->startPulseAnimation();
}

void tableSprite(TemplateInstance& instance) {
    GameObject& root = *instance.root;
    auto* widget = root.addComponent<TableSprite>();
    widget->node = root.addComponent<UTweenable>();
    widget->sprite = root.addComponent<ui::Sprite>();
    widget->skeletonRenderer = childWith<UISkeleton>(root, "Skeleton");
    // Switched off at the start, so a new instance shows its plain sprite until the skeleton is
    // enabled.
    widget->skeletonRenderer->setEnabled(false);
}

void cloud(TemplateInstance& instance) {
    GameObject& root = *instance.root;
    auto* widget = root.addComponent<CloudWidget>();
    widget->tween = root.addComponent<UTweenManager>();
    // On the root, so the closing shrink in BoardCloudRenderer::runDestroyAnimation takes the
    // background and the lock together.
    widget->node = root.addComponent<UTweenable>();
    widget->background = pictureChild(root, "Background", sprite_names::kCloud);
    // The lock gets a child object of its own. It is only assembled here; the level, the click
    // listener and the toast are supplied later by BoardCloudRenderer.
    CloudLock* lock = &buildCloudLock(*GameObject::create("Lock", &root));
    widget->lockViewer = lock;
}

}  // namespace

// Adds the parts to `lockObject` and returns the component that refers to them. The caller must
// still run CloudLock::init, which sets the level text, hides the tap hint and connects the
// button; until then both labels are active and a tap does nothing.
CloudLock& buildCloudLock(GameObject& lockObject) {
    auto* lock = lockObject.addComponent<CloudLock>();
    // The picture is a separate child because markAsCanUnlock puts the pulse on it: the labels and
    // the tap rectangle are not under it and so keep their size.
    lock->lockTransform = pictureChild(lockObject, "LockPicture", sprite_names::kCloudLock);
    lock->lockTransform->setSize(96, 96);
    // The lock's own rectangle is what takes the taps.
    lock->hitArea = lockObject.addComponent<ui::Widget>();
    // Same size as the picture at rest; change the two together.
    lock->hitArea->setSize(96, 96);
    lock->button = lockObject.addComponent<ui::Button>();
    lockObject.addComponent<ui::BoxCollider>();
    lock->experienceLevel = childWith<ui::Label>(lockObject, "Level");
    lock->experienceLevel->setSize(80, 40);
    lock->experienceLevel->setFontSize(30);
    lock->experienceLevel->setColor(render::Color::fromBytes(90, 60, 0));
    lock->experienceLevel->transform().setLocalPosition({0.0f, -14.0f, 0.0f});
    lock->tapLabel = childWith<ui::Label>(lockObject, "Tap");
    // The untranslated hint is a placeholder text; markAsCanUnlock replaces it with the translated
    // one before showing the label.
    lock->tapLabel->setText(std::string(CloudLock::kTapHint));
    lock->tapLabel->setSize(120, 44);
    lock->tapLabel->setFontSize(32);
    lock->tapLabel->setColor(render::Color::fromBytes(60, 80, 130));
    lock->tapLabel->transform().setLocalPosition({0.0f, -66.0f, 0.0f});
    return *lock;
}

// Run this before anything is placed by these names: BoardCloudRenderer, for one, ends up without
// a widget if its template gives no object. `assets` is changed as well as read, so pass the same
// instance that the renderers will use.
void registerBoardTemplates(engine::ObjectTemplates& templates, BasicAnimationAssets& assets) {
    assets.selectedCellSprite = std::string(sprite_names::kSelectedCell);
    templates.registerTemplate(assets.simpleItemTemplate, simpleItem);
    templates.registerTemplate(assets.energyOverlayTemplate, energyOverlay);
    templates.registerTemplate(assets.taskItemOverlayTemplate, taskItemOverlay);
    templates.registerTemplate(assets.timeConstraintTemplate, timeConstraint);
    templates.registerTemplate(assets.closedChestWidgetTemplate, closedChest);
    templates.registerTemplate(assets.blockedWebTemplate, blockedWeb);
    templates.registerTemplate(assets.bubbleTemplate, bubble);
    templates.registerTemplate(assets.tableSpriteTemplate, tableSprite);
    templates.registerTemplate(assets.cloudTemplate, cloud);
}

}  // namespace bw
