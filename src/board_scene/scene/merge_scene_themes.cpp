/*
 * Builds the two board looks when the themes template is instantiated; each theme is filled while
 * still mutable and then moved into a pointer to const.
 */
#include "board_scene/scene/merge_scene_themes.h"

#include <string>

#include "core/resources/sprite_names.h"
#include "platform/engine/game_object.h"

namespace bw {

void MergeSceneThemes::registerTemplate(engine::ObjectTemplates& templates) {
    templates.registerTemplate(kTemplate, [](engine::TemplateInstance& made) {
        auto* themes = made.root->addComponent<MergeSceneThemes>();
        auto main = std::make_shared<MergeSceneTheme>();
        main->tableBackground = std::string(sprite_names::kBoardTiles);
        themes->mainTheme = std::move(main);
        auto paris = std::make_shared<MergeSceneTheme>();
        paris->tableBackground = std::string(sprite_names::kBoardTilesParis);
        // Paris sets its own pop-up text colour; the main theme keeps the default of
        // MergeSceneTheme.
        paris->popUpTextColor = render::Color::fromBytes(44, 52, 110);
        themes->travelWorldParisTheme = std::move(paris);
    });
}

}  // namespace bw
