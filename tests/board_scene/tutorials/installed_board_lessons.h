#pragma once

#include <cstdint>

#include "board_scene/inventory/inventory_pop_up_lesson.h"
#include "board_scene/scene/merge_info_panel_view.h"
#include "board_scene/tutorials/board_lessons.h"
#include "board_scene/tutorials/lessons/merge_level_tutorial_utilities.h"
#include "board_scene/tutorials/tutorial_manager.h"
#include "game/board/tables/inventory_tutorial.h"
#include "screens/store/game_store_pop_up.h"

namespace bw::test {

// The game's board lessons installed as at start-up, with the inventory's view of its lesson on the tutorial
// manager of the moment; all taken out again at the end.
class InstalledBoardLessons {
public:
    InstalledBoardLessons() {
        InventoryTutorial::install(&inventoryTutorial_);
        MergeLevelTutorialUtilities::installLessons();
    }
    ~InstalledBoardLessons() {
        BoardLessons::current() = BoardLessons();
        InventoryPopUpLesson::install(nullptr);
        MergeInfoPanelView::layoutLessons() = nullptr;
        GameStorePopUp::shopLesson() = {};
        InventoryTutorial::install(nullptr);
    }
    InstalledBoardLessons(const InstalledBoardLessons&) = delete;
    InstalledBoardLessons& operator=(const InstalledBoardLessons&) = delete;

private:
    class ManagerInventoryTutorial : public IInventoryTutorial {
    public:
        std::int32_t progressId() const override { return TutorialManager::Instance().inventory.progressId; }
        void markAsFinished() override { TutorialManager::Instance().inventory.markAsFinished(); }
    };

    ManagerInventoryTutorial inventoryTutorial_;
};

}  // namespace bw::test
