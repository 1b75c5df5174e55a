#pragma once

#include <string>
#include <vector>

#include "shell/loading/legacy/loading_task.h"

namespace bw {

// Loads packaged object templates that carry a LoadingTemplateHolder and creates the template each one names, at
// top level. A template that cannot be loaded is logged ("Can't load <name>") and the task still finishes.
class LoadTemplateFromFile {
public:
    static LoadingTaskPtr createLoadTemplate(std::string name);
    static LoadingTaskPtr createLoadMultiple(const std::vector<std::string>& names);
};

}  // namespace bw
