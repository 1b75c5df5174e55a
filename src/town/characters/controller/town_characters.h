#pragma once

#include "town/characters/controller/world_heros_controller.h"
#include "town/characters/map_view/world_renderer_characters_view.h"
#include "town/map/seams/world_heroes.h"

#include <string>

namespace bw {

class IDialogMapHero;

// The characters of one drawn town map as its renderer drives them: the characters controller over the
// renderer's map view. Installed as the map views' characters factory at start-up.
class TownCharacters final : public IWorldHeroes {
public:
    explicit TownCharacters(WorldRenderer& renderer);

    // The renderer's characters, when they are these (none for a map without characters).
    static TownCharacters* of(WorldRenderer& renderer);
    // Makes every map view's characters a TownCharacters, gives the map configuration its character dictionary
    // and the characters their remarks over the town's speech bubble; the character and prop templates are
    // registered with the first map view of an engine.
    static void install();

    WorldHerosController& controller() { return controller_; }
    WorldRendererCharactersView& view() { return view_; }

    // The visible planned character with that id as the dialogues reach it; none while it is not on the map
    // (a script's step makes it appear through controller().getHero).
    IDialogMapHero* dialogHero(const std::string& heroId);

    // IWorldHeroes
    void init() override { controller_.init(); }
    void initMainHero(MapInitMode mode, std::optional<engine::Vector3> overrideCameraPosition) override;
    void onObjectClick(SerObject& mapObject, ClickActionCategory category) override;
    void destroy() override { controller_.destroy(); }
    void pauseHeroesAnimations() override { controller_.pauseHeroesAnimations(); }
    void resumeHeroesAnimations() override { controller_.resumeHeroesAnimations(); }
    void hideAllHeroes() override { controller_.hideAllHeroes(); }
    void showAllHeroes() override { controller_.showAllHeroes(); }

private:
    WorldRendererCharactersView view_;
    WorldHerosController controller_;
};

}  // namespace bw
