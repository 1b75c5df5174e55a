#include "screens/story/register_story_screens.h"

#include "screens/story/decor/choose_decor_pop_up.h"

namespace bw {

void registerStoryScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    ChooseDecorPopUp::registerScene(scenes, templates);
}

}  // namespace bw
