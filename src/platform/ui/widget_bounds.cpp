/*
 * Finds the smallest box, in one object's local space, that holds the enabled widgets found in
 * another object's tree.
 */
#include "platform/ui/widget_bounds.h"

#include "platform/engine/game_object.h"
#include "platform/ui/widget.h"

#include <algorithm>

namespace bw::ui {

std::optional<render::RectF> relativeWidgetBounds(const engine::GameObject& relativeTo,
                                                  const engine::GameObject& content) {
    const engine::AffineTransform toLocal = relativeTo.transform().worldToLocal();
    bool any = false;
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    for (const Widget* widget : content.getComponentsInChildren<Widget>()) {
        if (!widget->enabled()) continue;
        // All four corners are needed, since a widget turned relative to this space can have its
        // extremes at any of them.
        for (const engine::Vector3& corner : widget->worldCorners()) {
            const engine::Vector3 local = toLocal.apply(corner);
            // The first corner seeds the box; starting from 0 would stretch content between 200
            // and 300 to reach from 0 to 300.
            minX = any ? std::min(minX, local.x) : local.x;
            maxX = any ? std::max(maxX, local.x) : local.x;
            minY = any ? std::min(minY, local.y) : local.y;
            maxY = any ? std::max(maxY, local.y) : local.y;
            any = true;
        }
    }
    // No enabled widget gives no box, which differs from a box of size 0 around an empty widget.
    if (!any) return std::nullopt;
    return render::RectF{minX, minY, maxX - minX, maxY - minY};
}

}  // namespace bw::ui
