/*
 * Converts dialogues, their phrases and their characters to and from JSON with short keys, and
 * compares them field by field. A phrase's text is flattened to one line when written, and is
 * translated only on request, when it is not marked as final text already.
 */
#include "game/story/dialogs/ser_dialog.h"

#include <tuple>

#include "core/json/json_array.h"
#include "core/translation/translation.h"

namespace bw {

std::string SerDialogPhrase::getTranslatedText() const {
    return isTranslated ? text : Translation::_(text);
}

// Works byte by byte, which leaves UTF-8 letters whole, since their extra bytes never equal these
// control characters. "a\r\nb" becomes "a b", while two line feeds in a row give two blanks.
std::string SerDialogPhrase::removeLines(const std::string& text) {
    std::string flat;
    flat.reserve(text.size());
    for (const char c : text) {
        if (c == '\n') {
            flat += ' ';
        } else if (c != '\r' && c != '\t') {
            flat += c;
        }
    }
    return flat;
}

JSONObject SerDialogPhrase::toJSON() const {
    JSONObject obj;
    // Flattening happens only in the JSON, not in the phrase, so a text with line breaks reads
    // back different from the one in memory.
    obj.set("t", removeLines(text));
    if (taskId != 0) obj.set("ti", taskId);
    // Without a speaker the emoji, background and position are not written, even if they are set.
    if (hero) {
        obj.set("h", *hero);
        if (heroEmoji) obj.set("he", *heroEmoji);
        if (heroBackground) obj.set("hb", *heroBackground);
        obj.set("hp", static_cast<std::int32_t>(heroPosition));
    }
    if (!actions.empty()) obj.set("a", JSONArray::toArray(actions));
    return obj;
}

void SerDialogPhrase::fromJSON(const JSONObject& obj) {
    text = obj.getString("t").value_or("");
    taskId = obj.getInt("ti");
    hero = obj.getString("h");
    if (hero) {
        heroEmoji = obj.getString("he");
        heroBackground = obj.getString("hb");
        heroPosition = static_cast<HeroPosition>(obj.getInt("hp"));
    }
    actions = JSONArray::read<SerTaskAction>(obj.getArray("a"));
}

// The tuples hold references to the phrases' own fields, so nothing is copied. A new field must be
// added to this list or the comparison ignores it. The isTranslated flag counts here although the
// JSON leaves it out.
bool SerDialogPhrase::operator==(const SerDialogPhrase& other) const {
    const auto fields = [](const SerDialogPhrase& p) {
        return std::tie(p.text, p.taskId, p.hero, p.heroEmoji, p.heroBackground, p.heroPosition, p.actions,
                        p.isTranslated);
    };
    return fields(*this) == fields(other);
}

JSONObject SerDialog::toJSON() const {
    JSONObject obj;
    obj.set("i", id);
    obj.set("p", JSONArray::toArray(phrases));
    return obj;
}

void SerDialog::fromJSON(const JSONObject& obj) {
    id = obj.getString("i").value_or("");
    phrases = JSONArray::read<SerDialogPhrase>(obj.getArray("p"));
}

JSONObject SerDialogHero::toJSON() const {
    JSONObject obj;
    obj.set("i", id);
    obj.set("n", heroName);
    obj.set("di", defaultImage);
    // The emoji table is written even when empty, unlike the two background tables.
    obj.set("e", JSONArray::toArrayDictionary(emojiImages));
    if (!backgroundImages.empty()) obj.set("b", JSONArray::toArrayDictionary(backgroundImages));
    if (!backgroundTypes.empty()) obj.set("bt", JSONArray::toArrayDictionary(backgroundTypes));
    return obj;
}

void SerDialogHero::fromJSON(const JSONObject& obj) {
    id = obj.getString("i").value_or("");
    heroName = obj.getString("n").value_or("");
    defaultImage = obj.getString("di").value_or("");
    emojiImages = JSONArray::readDictionaryFromStrings(obj.getArray("e"));
    backgroundImages = JSONArray::readDictionaryFromStrings(obj.getArray("b"));
    // The types stay plain numbers here; MDialogHerosHolder::gameHeroes turns them into
    // DialogBackgroundType.
    backgroundTypes = JSONArray::readDictionaryFromStringsInts(obj.getArray("bt"));
}

bool SerDialogHero::operator==(const SerDialogHero& other) const {
    const auto fields = [](const SerDialogHero& h) {
        return std::tie(h.id, h.heroName, h.defaultImage, h.emojiImages, h.backgroundImages, h.backgroundTypes);
    };
    return fields(*this) == fields(other);
}

}  // namespace bw
