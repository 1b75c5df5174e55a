/*
 * Turns the exported dialogue characters into portrait sets and answers which picture a phrase
 * should show. The holder keeps the sets by character id: gameHeroes builds the map, setHeroes
 * stores it, and getHero reads from it. Unknown names never fail; each lookup has its own
 * fallback.
 */
#include "game/story/dialogues/dialog_heroes_holder.h"

#include "game/story/dialogs/ser_all_dialogs.h"

namespace bw {
// A missing name and an unknown one both give the default picture. The result refers to a string
// inside this object, so it must not outlive it.
const std::string& MDialogHero::getSpriteForPhraseByString(const std::optional<std::string>& heroEmoji) const {
    if (!heroEmoji) return defaultImage;
    const auto found = emojiImages.find(*heroEmoji);
    return found == emojiImages.end() ? defaultImage : found->second;
}

// Unlike the portrait, a background has no default: an unknown name means no background.
std::optional<std::string> MDialogHero::getBackgroundSpriteForPhrase(const SerDialogPhrase& phrase) const {
    if (!phrase.heroBackground) return std::nullopt;
    const auto found = backgroundImages.find(*phrase.heroBackground);
    if (found == backgroundImages.end()) return std::nullopt;
    return found->second;
}

// Looked up apart from the picture, so a background without a listed type counts as half of the
// screen.
DialogBackgroundType MDialogHero::typeOfBackgroundSprite(const SerDialogPhrase& phrase) const {
    if (!phrase.heroBackground) return DialogBackgroundType::HalfOfTheScreen;
    const auto found = backgroundTypes.find(*phrase.heroBackground);
    return found == backgroundTypes.end() ? DialogBackgroundType::HalfOfTheScreen : found->second;
}

std::map<std::string, std::shared_ptr<MDialogHero>> MDialogHerosHolder::gameHeroes(const SerAllDialogs& dialogs) {
    std::map<std::string, std::shared_ptr<MDialogHero>> heroes;
    for (const SerDialogHero& exported : dialogs.heroes()) {
        auto hero = std::make_shared<MDialogHero>();
        hero->emojiImages = exported.emojiImages;
        hero->backgroundImages = exported.backgroundImages;
        hero->defaultImage = exported.defaultImage;
        hero->heroName = exported.heroName;
        // The town's characters carry the dialogue characters' ids.
        hero->mapHeroID = exported.id;
        // Only the number 2 gives FullScreen; 1 and any other number, such as 0 or 7, become
        // HalfOfTheScreen, so no value outside the enum gets through.
        for (const auto& [name, type] : exported.backgroundTypes) {
            hero->backgroundTypes[name] = type == static_cast<std::int32_t>(DialogBackgroundType::FullScreen)
                                              ? DialogBackgroundType::FullScreen
                                              : DialogBackgroundType::HalfOfTheScreen;
        }
        heroes[exported.id] = std::move(hero);
    }
    return heroes;
}

// Replaces the whole table. Sets already handed out by getHero stay alive as long as their callers
// hold them.
void MDialogHerosHolder::setHeroes(std::map<std::string, std::shared_ptr<MDialogHero>> heroes) {
    heroes_ = std::move(heroes);
}

std::shared_ptr<const MDialogHero> MDialogHerosHolder::getHero(const std::string& id) const {
    const auto found = heroes_.find(id);
    return found == heroes_.end() ? nullptr : found->second;
}

}  // namespace bw
