/*
 * Registers the league's three pop-up scenes and its row template under their names; this has to
 * happen before a pop-up is opened or a row is made by name.
 */
#include "events/magic_balls/screens/register_magic_balls_event_screens.h"

#include "events/magic_balls/screens/collect_magic_balls_pop_up.h"
#include "events/magic_balls/screens/end_magic_balls_pop_up.h"
#include "events/magic_balls/screens/human_one_item.h"
#include "events/magic_balls/screens/magic_balls_tutorial_pop_up.h"

namespace bw {

void registerMagicBallsEventScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates) {
    CollectMagicBallsPopUp::registerScene(scenes);
    MagicBallsTutorialPopUp::registerScene(scenes);
    EndMagicBallsPopUp::registerScene(scenes);
    HumanOneItem::registerTemplate(templates);
}

}  // namespace bw
