#pragma once

#include "core/runtime/manager.h"
#include "game/story/dialogs/ser_dialog.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace bw {

class SerAllDialogs;

// The portrait set of one dialogue character.
class MDialogHero {
public:
    std::map<std::string, std::string> emojiImages;
    std::map<std::string, std::string> backgroundImages;
    std::string defaultImage;
    // Translation key of the shown name.
    std::string heroName;
    // The town map character it stands for; may be empty.
    std::string mapHeroID;
    std::map<std::string, DialogBackgroundType> backgroundTypes;

    // The named picture, else the default one.
    const std::string& getSpriteForPhraseByString(const std::optional<std::string>& heroEmoji) const;
    const std::string& getSpriteForPhrase(const SerDialogPhrase& phrase) const {
        return getSpriteForPhraseByString(phrase.heroEmoji);
    }
    // The named background picture, or none.
    std::optional<std::string> getBackgroundSpriteForPhrase(const SerDialogPhrase& phrase) const;
    DialogBackgroundType typeOfBackgroundSprite(const SerDialogPhrase& phrase) const;
};

// The scene's portrait sets by dialogue character id, kept across scene changes.
class MDialogHerosHolder : public ManagerInstance<MDialogHerosHolder> {
public:
    // Drops the sets; the town fills them again from the dialogues file when it is built next.
    static void relogin() { dropInstance(); }

    // The game's sets: one per dialogue character of the dialogues file, with the map character it stands for.
    static std::map<std::string, std::shared_ptr<MDialogHero>> gameHeroes(const SerAllDialogs& dialogs);

    void setHeroes(std::map<std::string, std::shared_ptr<MDialogHero>> heroes);
    bool hasHeroes() const { return !heroes_.empty(); }
    // The set, or none.
    std::shared_ptr<const MDialogHero> getHero(const std::string& id) const;

private:
    std::map<std::string, std::shared_ptr<MDialogHero>> heroes_;
};

}  // namespace bw
