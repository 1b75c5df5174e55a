#include "town/characters/controller/town_characters.h"

#include "platform/engine/engine.h"
#include "platform/engine/object_templates.h"
#include "town/characters/cast/character_templates.h"
#include "town/characters/map_view/character_dialog_seams.h"
#include "town/characters/map_view/town_remarks.h"
#include "town/map/map_config.h"
#include "town/map/render/world_renderer.h"

namespace bw {

TownCharacters::TownCharacters(WorldRenderer& renderer) : view_(renderer), controller_(view_) {}

TownCharacters* TownCharacters::of(WorldRenderer& renderer) {
    return dynamic_cast<TownCharacters*>(&renderer.heroesController());
}

void TownCharacters::install() {
    MapConfig::setHeroesContent(CharacterTemplates::heroesDictionary());
    ICharacterRemarks::install(std::make_shared<TownRemarks>());
    WorldHeroesFactory::install([](WorldRenderer& renderer) -> std::unique_ptr<IWorldHeroes> {
        // The templates go to the engine that draws the map, the first time one of its maps asks.
        engine::ObjectTemplates& templates = engine::Engine::current().templates();
        if (!templates.hasTemplate(CharacterTemplates::entries().front().templateName))
            CharacterTemplates::registerTemplates(templates);
        return std::make_unique<TownCharacters>(renderer);
    });
}

void TownCharacters::initMainHero(MapInitMode mode, std::optional<engine::Vector3> overrideCameraPosition) {
    controller_.initMainHero(static_cast<WorldHerosController::MapInitMode>(mode), overrideCameraPosition);
}

void TownCharacters::onObjectClick(SerObject& mapObject, ClickActionCategory category) {
    // The controller holds map objects by their shared handle: the renderer's drawn table has it; an object
    // outside the table is held through the drawn world that owns it.
    SerObjectPtr object =
        mapObject.clickAction ? view_.getDrawnClickActionObject(mapObject.clickAction->autoId) : nullptr;
    if (object.get() != &mapObject) object = SerObjectPtr(view_.renderer().world, &mapObject);
    controller_.onObjectClick(object, category);
}

IDialogMapHero* TownCharacters::dialogHero(const std::string& heroId) {
    return CharacterDialogSeams::of(controller_.getVisibleHero(heroId));
}

}  // namespace bw
