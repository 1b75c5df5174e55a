#include "town/script/town_script_hooks.h"

namespace bw::TownScriptHooks {

namespace {

HeroesLookup& heroesLookup() {
    // Slot: filled when the game is installed.
    static HeroesLookup lookup;
    return lookup;
}

DecorChoice& decorChoiceSlot() {
    // Slot: filled when the game is installed.
    static DecorChoice choice;
    return choice;
}

HolidayDecorChoice& holidayDecorChoiceSlot() {
    // Slot: filled when the game is installed.
    static HolidayDecorChoice choice;
    return choice;
}

}  // namespace

void installHeroes(HeroesLookup lookup) {
    heroesLookup() = std::move(lookup);
}

WorldHerosController* heroesOf(WorldRenderer& renderer) {
    return heroesLookup() ? heroesLookup()(renderer) : nullptr;
}

void installDecorChoice(DecorChoice choice) {
    decorChoiceSlot() = std::move(choice);
}

const DecorChoice& decorChoice() {
    return decorChoiceSlot();
}

void installHolidayDecorChoice(HolidayDecorChoice choice) {
    holidayDecorChoiceSlot() = std::move(choice);
}

const HolidayDecorChoice& holidayDecorChoice() {
    return holidayDecorChoiceSlot();
}

}  // namespace bw::TownScriptHooks
