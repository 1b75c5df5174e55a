#pragma once

#include "platform/engine/game_object.h"

#include <string_view>

namespace bw::ui {
class Widget;
}

namespace bw::TemplateUtils {

// Makes the object template under the parent widget's object; when the instance has a widget, anchors its
// four edges to the parent's (updated once at start, and now), so that it fills the parent exactly. None,
// with a log line, without a parent or for an unknown template.
engine::GameObject* createAndPlace(ui::Widget* parent, std::string_view objectTemplate);

// createAndPlace, answering the instance's component of type T (none when it has none).
template <typename T>
T* createAndPlaceTemplate(ui::Widget* parent, std::string_view objectTemplate) {
    engine::GameObject* instance = createAndPlace(parent, objectTemplate);
    return instance ? instance->getComponent<T>() : nullptr;
}

}  // namespace bw::TemplateUtils
