#pragma once

#include "platform/engine/ref.h"
#include "platform/ui/widget.h"
#include "shell/ui_kit/template_utils.h"

#include <string>
#include <utility>

namespace bw {

// An object template to be made under a widget that it then fills.
class ChildTemplate {
public:
    ChildTemplate() = default;
    ChildTemplate(ui::Widget* parent, std::string objectTemplate)
        : parent(parent), template_(std::move(objectTemplate)) {}

    template <typename T>
    T* create() const {
        return TemplateUtils::createAndPlaceTemplate<T>(parent.get(), template_);
    }

    // Whether there is a value whose parent is alive and whose template is registered.
    static bool isValid(const ChildTemplate* value);

    engine::Ref<ui::Widget> parent;
    std::string template_;  // the object template's name
};

}  // namespace bw
