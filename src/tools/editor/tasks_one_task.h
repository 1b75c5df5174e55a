#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board/model/merge_item_quantity.h"
#include "game/content/tasks/ser_task.h"
#include "game/content/tasks/ser_task_action.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite_library.h"
#include "tools/editor/paid_decor_item.h"

namespace bw {

// One map task of a story tree; its fields mirror the story's task record (the editor id is its
// `tasksEditorId`, the dependencies become editor ids, the picture a picture name).
class TasksOneTask : public engine::Component {
public:
    // Server ids 10 to 13 are the plain and free outcomes; paid decors count from 15.
    static constexpr std::int32_t INITIAL_SERVER_ID_PAID_DECOR = 15;
    static constexpr std::int32_t MAX_PAID_DECOR = 15;

    std::int32_t taskId = 0;
    std::string title;
    render::SpriteHandle icon = nullptr;
    std::string groupId;
    std::int32_t taskOrder = 1;
    std::int32_t minExperienceLevel = 0;
    std::int32_t requiresCoins = 0;
    std::int32_t prizeExperience = 0;
    std::vector<MergeItemQuantity> prizeItems;
    // A map state of the task's group and its decor server id, in the editor's order.
    std::vector<SerTaskStatePair> serverIds;
    std::vector<PaidDecorItem> paidDecorItems;
    std::int32_t paidDecorCount = 0;
    std::vector<std::int32_t> paidDecorOrder;
    std::vector<PaidDecorItem> oldFreeDecorItems;
    std::vector<engine::Ref<TasksOneTask>> dependencies;
    std::vector<SerTaskAction> actions;

    // The first state paired with the server id; none when no pair has it.
    std::optional<std::string> getStateByServerId(std::int32_t serverId) const;
    // The ids of the decor-choice steps (valInt1, 2, 3 of each) that show the state, then the paid decors that
    // show it, in order; an id found twice is listed twice. Empty for an empty name.
    std::vector<std::int32_t> getServerIdsByState(const std::string& state) const;
    // A copy of the first paid decor with the server id, else a fresh one with that id (not added to the list);
    // none for a server id of 0 or less.
    std::optional<PaidDecorItem> getPaidDecorItem(std::int32_t serverId) const;
};

}  // namespace bw
