/*
 * Converts the diary and its pages to and from JSON: the map is written as a plain array of pages
 * and rebuilt from the id each page carries.
 */
#include "game/story/diary/ser_diary.h"

#include <vector>

#include "core/json/json_array.h"

namespace bw {

JSONObject SerDiaryPage::toJSON() const {
    JSONObject obj;
    obj.set("i", id);
    obj.set("t", text);
    obj.set("m", image);
    return obj;
}

void SerDiaryPage::fromJSON(const JSONObject& obj) {
    // A missing key reads as an empty string, so pages without an id share one entry.
    id = obj.getString("i").value_or("");
    text = obj.getString("t").value_or("");
    image = obj.getString("m").value_or("");
}

JSONObject SerDiary::toJSON() const {
    std::vector<SerDiaryPage> pages;
    for (const auto& [id, page] : diary) pages.push_back(page);
    JSONObject obj;
    obj.set("p", pages);
    return obj;
}

void SerDiary::fromJSON(const JSONObject& obj) {
    diary.clear();
    for (SerDiaryPage& page : JSONArray::read<SerDiaryPage>(obj.getArray("p"))) diary[page.id] = std::move(page);
}

}  // namespace bw
