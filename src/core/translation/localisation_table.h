#pragma once

#include <string>
#include <string_view>

namespace bw {

// The widget toolkit's own localisation table by language code, which the LocalisationCsv engine of
// Translation reads. The game uses the JSON files instead; a toolkit that has a table installs it with
// Translation::setLocalisationTable.
class LocalisationTable {
public:
    virtual ~LocalisationTable() = default;
    virtual void setLanguage(const std::string& code) = 0;
    // The text of the key; a missing key is reported by the table and gives the key.
    virtual std::string get(std::string_view key) = 0;
};

}  // namespace bw
