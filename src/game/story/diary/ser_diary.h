#pragma once

#include <map>
#include <string>

#include "core/json/json_support.h"

namespace bw {

// One illustrated page of the diary. JSON {"i": id, "t": text (a translation key), "m": image}.
class SerDiaryPage : public JSONSupport {
public:
    std::string id;
    std::string text;
    std::string image;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

// The diary's pages by id. JSON {"p": [pages]}; a later page with an id read before replaces it.
class SerDiary : public JSONSupport {
public:
    std::map<std::string, SerDiaryPage> diary;

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;
};

}  // namespace bw
