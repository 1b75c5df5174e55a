/*
 * Instantiates a named template under a parent widget and stretches it over that parent. A missing
 * parent or unknown name is logged and gives null, so callers must check the result. A root
 * without a widget is returned as instantiated, with no anchors.
 */
#include "shell/ui_kit/template_utils.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_anchors.h"

#include <fmt/format.h>

namespace bw::TemplateUtils {

engine::GameObject* createAndPlace(ui::Widget* parent, std::string_view objectTemplate) {
    if (!parent) {
        engine::Log::error(fmt::format("[TemplateUtils] No parent to make {} under", objectTemplate));
        return nullptr;
    }
    engine::GameObject& parentObject = parent->gameObject();
    const std::optional<engine::TemplateInstance> instance =
        engine::Engine::current().templates().instantiate(objectTemplate, &parentObject);
    if (!instance) {
        engine::Log::error(fmt::format("[TemplateUtils] Unknown template {}", objectTemplate));
        return nullptr;
    }
    engine::GameObject& root = *instance->root;
    if (root.getComponent<ui::Widget>()) {
        ui::WidgetAnchors* anchors = root.getComponent<ui::WidgetAnchors>();
        // Anchors that come with the template are reused and their four edges overwritten.
        if (!anchors) anchors = root.addComponent<ui::WidgetAnchors>();
        // Relative 1 and 0 with zero offsets put each edge on the parent's matching edge.
        anchors->topAnchor.set(&parentObject, 1.0f, 0.0f);
        anchors->bottomAnchor.set(&parentObject, 0.0f, 0.0f);
        anchors->leftAnchor.set(&parentObject, 0.0f, 0.0f);
        anchors->rightAnchor.set(&parentObject, 1.0f, 0.0f);
        anchors->setUpdateMode(ui::AnchorUpdate::OnStart);
        // Places the widget before returning, without waiting for the update mode.
        anchors->updateAnchors();
    }
    return &root;
}

}  // namespace bw::TemplateUtils
