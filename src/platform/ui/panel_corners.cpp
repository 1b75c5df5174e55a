/*
 * Finds the world-space corners of a panel's visible area from one of three sources: its clip
 * rectangle, the screen of its UI root, or the design size when it has no root. Each branch
 * returns the corners in the same order, so callers need not know which one applied.
 */
#include "platform/ui/panel_corners.h"

#include "platform/engine/game_object.h"
#include "platform/ui/panel.h"
#include "platform/ui/screen_metrics.h"
#include "platform/ui/ui_root.h"

namespace bw::ui {

std::array<engine::Vector3, 4> panelWorldCorners(const Panel& panel) {
    if (panel.clipping() == Clipping::Rect) {
        // The clip rectangle has y running up, so bottom() is its upper edge here. Each corner is
        // transformed by itself, which keeps a rotated or scaled panel's shape.
        const render::RectF clip = panel.localClipRect();
        const engine::AffineTransform world = panel.transform().localToWorld();
        return {world.apply({clip.x, clip.y, 0.0f}), world.apply({clip.x, clip.bottom(), 0.0f}),
                world.apply({clip.right(), clip.bottom(), 0.0f}), world.apply({clip.right(), clip.y, 0.0f})};
    }
    const UiRoot* root = UiRoot::of(panel.gameObject());
    // Without a root there is no camera to ask, so the design area is taken as centred on the
    // world origin.
    if (!root) {
        const float halfWidth = kDesignWidth / 2.0f;
        const float halfHeight = kDesignHeight / 2.0f;
        return {engine::Vector3{-halfWidth, -halfHeight, 0.0f}, engine::Vector3{-halfWidth, halfHeight, 0.0f},
                engine::Vector3{halfWidth, halfHeight, 0.0f}, engine::Vector3{halfWidth, -halfHeight, 0.0f}};
    }
    const render::RectF screen = root->camera().viewport();
    const auto corner = [root](float x, float y) {
        const render::Vec2 world = root->screenToWorld({x, y});
        return engine::Vector3{world.x, world.y, 0.0f};
    };
    // Screen pixels run down: the bottom-left corner is at the viewport's largest y.
    return {corner(screen.x, screen.bottom()), corner(screen.x, screen.y), corner(screen.right(), screen.y),
            corner(screen.right(), screen.bottom())};
}

}  // namespace bw::ui
