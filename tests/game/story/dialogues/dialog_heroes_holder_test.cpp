/*
 * Checks how dialogue characters read from JSON become portrait sets, and which portrait,
 * background and background type a phrase then gets. The holder is shared by the process:
 * setHeroes() fills it and relogin() empties it, which the test does last.
 */
#include "game/story/dialogues/dialog_heroes_holder.h"

#include "core/json/json_object.h"
#include "game/story/dialogs/ser_all_dialogs.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(DialogHeroesHolder, PortraitSetsComeFromTheDialogueCharactersWithTheirMapCharacters) {
    // "hall" has a background type and "porch" has none, so the checks below cover a typed
    // background, an untyped one and a phrase without any.
    const SerAllDialogs dialogs = JSONObject::read<SerAllDialogs>(JSONObject::createFromString(
        R"({"h": [{"i": "Granny", "n": "Granny", "di": "portraits/granny_default",
                   "e": [["happy", "portraits/granny_happy"]], "b": [["porch", "bg/porch"], ["hall", "bg/hall"]],
                   "bt": [["hall", 2]]}]})"));
    MDialogHerosHolder::Instance().setHeroes(MDialogHerosHolder::gameHeroes(dialogs));
    const std::shared_ptr<const MDialogHero> granny = MDialogHerosHolder::Instance().getHero("Granny");
    ASSERT_NE(granny, nullptr);
    EXPECT_EQ(MDialogHerosHolder::Instance().getHero("Nobody"), nullptr);
    EXPECT_EQ(granny->mapHeroID, "Granny");
    EXPECT_EQ(granny->getSpriteForPhraseByString(std::string("happy")), "portraits/granny_happy");
    // An emotion without a portrait of its own falls back to the default one, just as a phrase
    // with no emotion does.
    EXPECT_EQ(granny->getSpriteForPhraseByString(std::string("angry")), "portraits/granny_default");
    EXPECT_EQ(granny->getSpriteForPhraseByString(std::nullopt), "portraits/granny_default");

    SerDialogPhrase phrase;
    EXPECT_EQ(granny->getBackgroundSpriteForPhrase(phrase), std::nullopt);
    EXPECT_EQ(granny->typeOfBackgroundSprite(phrase), DialogBackgroundType::HalfOfTheScreen);
    phrase.heroBackground = "porch";
    EXPECT_EQ(granny->getBackgroundSpriteForPhrase(phrase), "bg/porch");
    EXPECT_EQ(granny->typeOfBackgroundSprite(phrase), DialogBackgroundType::HalfOfTheScreen) << "no type named";
    phrase.heroBackground = "hall";
    EXPECT_EQ(granny->typeOfBackgroundSprite(phrase), DialogBackgroundType::FullScreen);
    // Only the holder lets go of its characters here; granny stays valid through its own shared
    // pointer.
    MDialogHerosHolder::relogin();
    EXPECT_EQ(MDialogHerosHolder::Instance().getHero("Granny"), nullptr);
}

}  // namespace
}  // namespace bw
