#pragma once

#include <vector>

#include "core/callbacks/callback_types.h"
#include "game/story/diary/ser_diary.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_manager.h"
#include "shell/popups/pop_up.h"

namespace bw {

class DiaryTab;

// A window that holds the diary tab, for whoever shows the diary.
class DiaryPopUp : public PopUp {
public:
    static constexpr const char* kScene = "DiaryPopUp";

    // Opens the window over `parent` with the tab on those pages.
    static void create(GameScene* parent, std::vector<SerDiaryPage> pages, Callback<DiaryPopUp> callback);
    static void registerScene(engine::SceneManager& scenes);

    engine::Ref<DiaryTab> tab;
};

}  // namespace bw
