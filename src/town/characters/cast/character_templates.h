#pragma once

#include "shell/resources/asset_dictionary.h"

#include <string>
#include <vector>

namespace bw {

namespace engine {
class ObjectTemplates;
}

// The object templates of the town's characters ("Character.Hero", ...) and of the props they hold
// ("CharacterProp.<field>"), and the character dictionary of the map configuration (character id -> template).
namespace CharacterTemplates {

struct Entry {
    std::string heroId;        // the id scripts and dialogues use
    std::string templateName;  // "Character." + heroId
    std::string className;     // the Hero3D subclass
    std::string skeleton;      // the puppet's skeleton file
};

const std::vector<Entry>& entries();
// Every animator state the characters' actions play.
const std::vector<std::string>& stateNames();
// The props characters hold, by the field names the actions use; each is drawn by "props/<field>".
const std::vector<std::string>& propFields();
// The puppet clip that shows an animator state (the state's own name when no shared clip stands for it).
std::string clipForState(const std::string& state);

void registerTemplates(engine::ObjectTemplates& templates);
AssetDictionaryObject heroesDictionary();

}  // namespace CharacterTemplates

}  // namespace bw
