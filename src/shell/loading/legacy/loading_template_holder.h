#pragma once

#include <string>

#include "platform/engine/component.h"

namespace bw {

// Marks a packaged template as a loader: loading it creates one instance of the named object template.
class LoadingTemplateHolder final : public engine::Component {
public:
    std::string templateName;
};

}  // namespace bw
