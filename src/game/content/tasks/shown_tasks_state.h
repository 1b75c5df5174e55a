#pragma once

#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// The task ids the task pop-up has already shown. JSON {"tasks": [text id, ...]}.
class ShownTasksState : public JSONSupport {
public:
    std::vector<std::string> visibleTasks;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;

    bool operator==(const ShownTasksState& other) const { return visibleTasks == other.visibleTasks; }
};

}  // namespace bw
