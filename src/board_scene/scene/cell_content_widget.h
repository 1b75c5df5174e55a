#pragma once

#include <string>

#include "core/subjects/root_subject_context.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/widget.h"
#include "shell/tween/u_tweenable.h"

namespace bw {

namespace engine {
class ObjectTemplates;
}

// The widget tree of one board content: a root placed on the cell (the web and bubble hang here) and a
// content node (the item and its other overlays), each with its tween node.
class CellContentWidget : public engine::Component {
public:
    engine::Ref<ui::Widget> rootNode;
    engine::Ref<ui::Widget> contentNode;
    engine::Ref<UTweenable> tweenNode;
    engine::Ref<UTweenable> contentTweenNode;
    engine::Ref<RootSubjectContext> context;

    // Registers the template under `name`.
    static void registerTemplate(engine::ObjectTemplates& templates, const std::string& name);
};

}  // namespace bw
