#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json/json_support.h"
#include "game/content/tasks/ser_task_action.h"

namespace bw {

enum class HeroPosition : std::int32_t { Left = 0, Right = 1 };
enum class DialogBackgroundType : std::int32_t { HalfOfTheScreen = 1, FullScreen = 2 };

// One phrase of a dialogue. JSON {"t", "ti", "h", "he", "hb", "hp", "a"}: the speaker's look ("he", "hb", "hp")
// travels only with its speaker "h".
class SerDialogPhrase : public JSONSupport {
public:
    // A translation key, or the final text when isTranslated is set.
    std::string text;
    // The editor id of a story task announced with the phrase; 0 for none.
    std::int32_t taskId = 0;
    std::optional<std::string> hero;
    std::optional<std::string> heroEmoji;
    std::optional<std::string> heroBackground;
    HeroPosition heroPosition = HeroPosition::Left;
    std::vector<SerTaskAction> actions;
    // Not stored.
    bool isTranslated = false;

    std::string getTranslatedText() const;
    // Line feeds become blanks; carriage returns and tabs go.
    static std::string removeLines(const std::string& text);

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
    bool operator==(const SerDialogPhrase& other) const;
};

// JSON {"i": id, "p": phrases}.
class SerDialog : public JSONSupport {
public:
    std::string id;
    std::vector<SerDialogPhrase> phrases;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
    bool operator==(const SerDialog& other) const { return id == other.id && phrases == other.phrases; }
};

// A dialogue character as exported with the dialogues. JSON {"i", "n", "di", "e", "b", "bt"}; the tables travel
// as [name, value] pairs, "b" and "bt" only when not empty.
class SerDialogHero : public JSONSupport {
public:
    std::string id;
    std::string heroName;
    std::string defaultImage;
    std::map<std::string, std::string> emojiImages;
    std::map<std::string, std::string> backgroundImages;
    std::map<std::string, std::int32_t> backgroundTypes;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
    bool operator==(const SerDialogHero& other) const;
};

}  // namespace bw
