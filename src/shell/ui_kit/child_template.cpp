/*
 * Checks run from cheapest to last, so the registry is asked only for a non-empty name.
 */
#include "shell/ui_kit/child_template.h"

#include "platform/engine/engine.h"

namespace bw {

bool ChildTemplate::isValid(const ChildTemplate* value) {
    return value && value->parent && !value->template_.empty() &&
           engine::Engine::current().templates().hasTemplate(value->template_);
}

}  // namespace bw
