#pragma once

#include "platform/render/geometry.h"

#include <optional>

namespace bw::engine {
class GameObject;
}

namespace bw::ui {

// The bounding box, in the local space of `relativeTo`, of the enabled widgets on `content` and below it on
// active objects; none when there are none.
std::optional<render::RectF> relativeWidgetBounds(const engine::GameObject& relativeTo,
                                                  const engine::GameObject& content);

}  // namespace bw::ui
