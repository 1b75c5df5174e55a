#pragma once

#include "game/story/dialogs/ser_dialog.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// The remarks of one kind; a remark may hold several phrases separated by "/".
class ShortPhraseList {
public:
    std::vector<std::string> list;

    // A dialogue of one remark picked at random: translated and split at every "/", each piece a final phrase.
    // None for an empty list.
    std::optional<SerDialog> getDialog() const;
};

// The characters' built-in remarks by key.
class ShortPhrasesHolder {
public:
    static ShortPhrasesHolder& Instance();

    // The list of the key, or none; a missing key (none) warns "Trying to access dialog with NULL id".
    const ShortPhraseList* getDialogs(const std::optional<std::string>& key) const;
    void addList(std::string key, std::vector<std::string> texts);
    const std::map<std::string, ShortPhraseList>& dialogs() const { return dialogs_; }
    // Marks a remark text for the translation tools; the text itself.
    static constexpr std::string_view _(std::string_view text) { return text; }

private:
    ShortPhrasesHolder();

    std::map<std::string, ShortPhraseList> dialogs_;
};

}  // namespace bw
