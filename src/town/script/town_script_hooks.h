#pragma once

#include "core/callbacks/callback_types.h"
#include "screens/story/decor/choose_decor_route.h"

#include <functional>
#include <memory>

namespace bw {

class SerGroup;
class WorldHerosController;
class WorldRenderer;

// What the town's script player reaches of parts that other subsystems join to the town; each is installed once
// at start-up. Without one, its part of a script is left out (logged).
namespace TownScriptHooks {

// The characters controller that a map view made (none while it has none).
using HeroesLookup = std::function<WorldHerosController*(WorldRenderer& renderer)>;
void installHeroes(HeroesLookup lookup);
WorldHerosController* heroesOf(WorldRenderer& renderer);

// The decor choice's view of a drawn state group.
using DecorGroup = std::function<std::shared_ptr<IDecorMapGroup>(WorldRenderer& renderer, SerGroup& group)>;
// Opens the strip pop-up for a started route.
using DecorPopUp = std::function<void(ChooseDecorRoute& route)>;
// A holiday task's route (the purchase, or in edit mode the choice among bought decor); `done` is its
// continuation.
using HolidayDecorChoice = std::function<void(ChooseDecorRouteBase::Params params, bool editMode, CallbackVoid done)>;

struct DecorChoice {
    DecorGroup group;
    DecorPopUp popUp;
};
void installDecorChoice(DecorChoice choice);
const DecorChoice& decorChoice();
// Installed by the holiday event.
void installHolidayDecorChoice(HolidayDecorChoice choice);
const HolidayDecorChoice& holidayDecorChoice();

}  // namespace TownScriptHooks

}  // namespace bw
