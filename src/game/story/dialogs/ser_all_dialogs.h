#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/story/dialogs/ser_dialog.h"

namespace bw {

// The story's dialogues and their characters. JSON {"d": [dialogue, ...], "h": [character, ...]}; each table
// keeps the order in which its ids first came, and a later entry of an id replaces the earlier one in place.
class SerAllDialogs : public JSONSupport {
public:
    const std::vector<SerDialog>& dialogs() const { return dialogs_; }
    const std::vector<SerDialogHero>& heroes() const { return heroes_; }

    // None when the id is not in the table.
    const SerDialog* getDialog(std::string_view id) const;
    const SerDialogHero* getHero(std::string_view id) const;
    void setDialog(SerDialog dialog);
    void setHero(SerDialogHero hero);

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;

private:
    std::vector<SerDialog> dialogs_;
    std::vector<SerDialogHero> heroes_;
};

using SerAllDialogsPtr = std::shared_ptr<const SerAllDialogs>;

}  // namespace bw
