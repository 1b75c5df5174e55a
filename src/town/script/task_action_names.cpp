/*
 * Turns a script step's kind into readable text, for use in messages, by looking its number up in
 * a fixed table.
 */
#include "town/script/task_action_names.h"

#include <array>
#include <string_view>

namespace bw {

std::string taskActionTypeName(TaskActionType type) {
    // The order is the rule here: the name at index i belongs to the kind with value i + 1. A new
    // kind goes to the place its value demands, and the array's size must grow with it.
    static constexpr std::array<std::string_view, 18> kNames{"MoveTo",
                                                             "SmallDialog",
                                                             "HeroAction",
                                                             "Delay",
                                                             "SomeTimeLaterStart",
                                                             "SomeTimeLaterHide",
                                                             "ChangeState",
                                                             "BigDialog",
                                                             "ChangeStateChoose",
                                                             "CameraFollowHero",
                                                             "ChangeStateWithTimer",
                                                             "ChangeStateTemporary",
                                                             "HideHero",
                                                             "MarkTaskDone",
                                                             "CameraFocusOn",
                                                             "GivePrize",
                                                             "RotateTo",
                                                             "DialogAutoAnimations"};
    const auto value = static_cast<std::int32_t>(type);
    // Kinds count from 1, so value 1 gives index 0, "MoveTo", and value 18 gives index 17,
    // "DialogAutoAnimations". Values such as 0 or 19 have no entry and come back as "0" and "19".
    if (value < 1 || value > static_cast<std::int32_t>(kNames.size())) return std::to_string(value);
    return std::string(kNames[static_cast<std::size_t>(value - 1)]);
}

}  // namespace bw
