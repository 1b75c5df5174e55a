/*
 * Registers a builder that puts the widget, its tween node and the context on the root object and
 * a second widget and tween node on a child.
 */
#include "board_scene/scene/cell_content_widget.h"

#include "platform/engine/game_object.h"
#include "platform/engine/object_templates.h"

namespace bw {

void CellContentWidget::registerTemplate(engine::ObjectTemplates& templates, const std::string& name) {
    templates.registerTemplate(name, [](engine::TemplateInstance& instance) {
        engine::GameObject& root = *instance.root;
        auto* widget = root.addComponent<CellContentWidget>();
        widget->rootNode = root.addComponent<ui::Widget>();
        widget->tweenNode = root.addComponent<UTweenable>();
        widget->context = root.addComponent<RootSubjectContext>();
        // As a child of the root, the content follows the root's tweens, while its own tween node
        // scales it without touching the root's other children.
        engine::GameObject& content = *engine::GameObject::create("Content", &root);
        widget->contentNode = content.addComponent<ui::Widget>();
        widget->contentTweenNode = content.addComponent<UTweenable>();
    });
}

}  // namespace bw
