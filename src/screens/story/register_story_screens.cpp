/*
 * Registers the scenes of the story's pop-ups, so that each can later be opened by its scene name.
 * Run it before the first of them is opened; the decor choice also takes the object templates.
 */
#include "screens/story/register_story_screens.h"

#include "screens/story/decor/choose_decor_pop_up.h"
#include "screens/story/diary/diary_pop_up.h"
#include "screens/story/popups/complete_day_pop_up.h"
#include "screens/story/popups/game_story_pop_up.h"
#include "screens/story/popups/new_day_pop_up.h"

namespace bw {

void registerStoryScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    ChooseDecorPopUp::registerScene(scenes, templates);
    NewDayPopUp::registerScene(scenes);
    CompleteDayPopUp::registerScene(scenes);
    GameStoryPopUp::registerScene(scenes);
    DiaryPopUp::registerScene(scenes);
}

}  // namespace bw
