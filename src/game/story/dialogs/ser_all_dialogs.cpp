/*
 * Stores dialogues and characters in two vectors searched by id, both through the same pair of
 * templates. Loading goes through the setters, so ids stay unique in each table however the JSON
 * repeats them.
 */
#include "game/story/dialogs/ser_all_dialogs.h"

#include <algorithm>

#include "core/json/json_array.h"

namespace bw {
namespace {

// A linear search. The pointer leads into the vector, so a later set call that adds an entry, or a
// reload, can leave it dangling.
template <class Record>
const Record* findById(const std::vector<Record>& table, std::string_view id) {
    const auto found = std::find_if(table.begin(), table.end(), [id](const Record& r) { return r.id == id; });
    return found == table.end() ? nullptr : &*found;
}

// Setting ids a, b, a leaves two entries, the second a standing first.
template <class Record>
void setById(std::vector<Record>& table, Record record) {
    const auto found =
        std::find_if(table.begin(), table.end(), [&record](const Record& r) { return r.id == record.id; });
    if (found == table.end()) {
        table.push_back(std::move(record));
    } else {
        *found = std::move(record);
    }
}

}  // namespace

const SerDialog* SerAllDialogs::getDialog(std::string_view id) const {
    return findById(dialogs_, id);
}

const SerDialogHero* SerAllDialogs::getHero(std::string_view id) const {
    return findById(heroes_, id);
}

void SerAllDialogs::setDialog(SerDialog dialog) {
    setById(dialogs_, std::move(dialog));
}

void SerAllDialogs::setHero(SerDialogHero hero) {
    setById(heroes_, std::move(hero));
}

JSONObject SerAllDialogs::toJSON() const {
    JSONObject obj;
    obj.set("d", JSONArray::toArray(dialogs_));
    obj.set("h", JSONArray::toArray(heroes_));
    return obj;
}

void SerAllDialogs::fromJSON(const JSONObject& obj) {
    // The setters merge into what is there, so without clearing, entries of an earlier load would
    // survive.
    dialogs_.clear();
    heroes_.clear();
    for (SerDialog& dialog : JSONArray::read<SerDialog>(obj.getArray("d"))) setDialog(std::move(dialog));
    for (SerDialogHero& hero : JSONArray::read<SerDialogHero>(obj.getArray("h"))) setHero(std::move(hero));
}

}  // namespace bw
