#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/board/model/merge_item_quantity.h"
#include "game/content/tasks/ser_task_action.h"
#include "game/content/tasks/ser_task_day.h"
#include "game/story/dialogs/ser_dialog.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite_library.h"

// The records of a story tree besides its map tasks (tasks_one_task.h). Each mirrors the same-named fields of
// its story or dialogue record; pictures are pictures here and picture names in the records.

namespace bw {

// The root of a story tree.
class TasksRoot : public engine::Component {
public:
    std::string saveToFile;
    engine::Ref<engine::GameObject> spritesDictionary;
};

// One story day.
class TasksDay : public engine::Component {
public:
    std::int32_t dayId = 0;
    std::string cloudLockId;
    render::SpriteHandle dayIcon = nullptr;
    std::vector<SerTaskSpawningPoint> spawningPoints;
    std::vector<MergeItemQuantity> prizeItems;
    bool isDebug = false;
};

// Marks the group of the scripted custom tasks.
class CustomDay : public engine::Component {};

// One scripted custom task, played by its text id.
class TasksOneCustomTask : public engine::Component {
public:
    std::string taskId;
    std::vector<SerTaskAction> actions;
};

// One phrase of a dialogue; `hero` is the key of the speaking character.
class MDialogPhrase {
public:
    using HeroPosition = bw::HeroPosition;

    std::string hero;
    std::string heroEmoji;
    std::string heroBackground;
    HeroPosition heroPosition = HeroPosition::Left;
    std::string text;
    std::int32_t taskId = 0;
    std::vector<SerTaskAction> actions;
};

// One dialogue.
class MDialog : public engine::Component {
public:
    std::string id;
    std::vector<MDialogPhrase> phrases;
};

// One diary page.
class DiaryPage : public engine::Component {
public:
    std::string id;
    std::string text;
    render::SpriteHandle image = nullptr;
};

}  // namespace bw
