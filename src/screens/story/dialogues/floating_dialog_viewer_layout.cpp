/*
 * Builds the object tree of the speech bubble and hands back its viewer with the parts wired in.
 * The root carries the panel, the tween manager and the viewer. The bubble and its text hang under
 * the "Fade" node, the one the viewer fades, while the allowed zone stays outside it. `input` is
 * left null here, and the viewer does not place the bubble until it is set.
 */
#include "screens/story/dialogues/floating_dialog_viewer_layout.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/sprite.h"
#include "screens/story/dialogues/floating_dialog_viewer.h"
#include "shell/loading_scene/plain_widgets.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw {
namespace {

constexpr int kZoneMargin = 40;
constexpr int kTextWidth = 560;

}  // namespace

FloatingDialogViewer& buildFloatingDialogViewer(engine::GameObject& parent) {
    engine::GameObject& root = placeObject("FloatingDialogViewer", parent, 0.0f, 0.0f);
    auto* depthPanel = root.addComponent<ui::Panel>();
    auto* tween = root.addComponent<UTweenManager>();

    // The zone's local position is its bottom-left corner.
    engine::GameObject& zoneObject = placeObject("AllowedZone", root, -540.0f + kZoneMargin, -960.0f + 260.0f);
    auto* zone = zoneObject.addComponent<ui::Widget>();
    zone->setPivot(ui::Pivot::BottomLeft);
    // The zone starts at (-500, -700) and measures 1000 x 1440, so it ends at (500, 740). On the
    // 1080 x 1920 interface that leaves 40 on either side, 260 below and 220 above.
    zone->setSize(1080 - 2 * kZoneMargin, 1920 - 260 - 220);

    engine::GameObject& fade = placeObject("Fade", root, 0.0f, 0.0f);
    fade.addComponent<ui::Widget>();
    auto* fadeNode = fade.addComponent<UTweenable>();

    engine::GameObject& bubbleObject = placeObject("Bubble", fade, 0.0f, 0.0f);
    ui::Sprite& bubble = addBlock(bubbleObject, kTextWidth + 80, 140, render::Color::fromBytes(255, 255, 255, 240), 1);
    auto* skip = bubbleObject.addComponent<ui::Button>();
    engine::GameObject& textObject = placeObject("Text", bubbleObject, 0.0f, 0.0f);
    ui::Label& text = addLabel(textObject, "", 44, render::Color::white(), 2);
    text.setSize(kTextWidth, 400);
    text.setOverflow(ui::Overflow::ClampContent);

    auto* viewer = root.addComponent<FloatingDialogViewer>();
    viewer->dialogBackground = &bubble;
    viewer->dialogTextLabel = &text;
    viewer->dialogAllowedZone = zone;
    viewer->skipButton = skip;
    viewer->tween = tween;
    viewer->panel = fadeNode;
    viewer->depthPanel = depthPanel;
    return *viewer;
}

}  // namespace bw
