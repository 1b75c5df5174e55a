/*
 * Stores the visible task ids as one JSON array of texts; reading replaces the current list.
 */
#include "game/content/tasks/shown_tasks_state.h"

namespace bw {

JSONObject ShownTasksState::toJSON() const {
    JSONObject obj;
    obj.set("tasks", JSONArray::toArray(visibleTasks));
    return obj;
}

void ShownTasksState::fromJSON(const JSONObject& obj) {
    visibleTasks = JSONArray::readString(obj.getArray("tasks"));
}

}  // namespace bw
