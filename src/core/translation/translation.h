#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/translation/localisation_table.h"

namespace bw {

class GameTestReaderBool;

// Placeholder names and their values; no value removes the placeholder, a name given twice takes its first value.
using TranslationValues = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Every text the player reads is written in English in the code and looked up under that wording in the table
// of the current language. Lookups never fail: before the table is ready, or for a text it lacks, the English
// wording is shown.
class Translation {
public:
    enum class StorageEngine { LocalisationCsv = 0, JsonStorage = 1 };

    // The raw preference (without the product prefix) that holds the language the player chose.
    static constexpr std::string_view kLanguagePreference = "plinth_lang";
    static constexpr std::string_view kDebugSwitch = "translationsDebug";

    // The looked-up text once ready, else the key; reversed while the developer switch "translationsDebug" is
    // on.
    static std::string _(std::string_view key);
    // As above, with every "{name}" replaced by its value (before the reversal), in one pass: a value is never
    // scanned for placeholders itself.
    static std::string _(std::string_view key, const TranslationValues& values);

    static Translation& Instance();

    void setSupportedLanguages(std::vector<std::string> languages);
    void setLanguageSynonims(std::map<std::string, std::string> synonyms);
    void setStorageEngine(StorageEngine engine);
    const std::string& defaultLanguage() const { return defaultLanguage_; }
    void setDefaultLanguage(std::string language) { defaultLanguage_ = std::move(language); }

    // The current language code; none until chosen.
    static const std::optional<std::string>& language();
    static bool isInitDone();
    // Marks the texts ready to be looked up (the loading step does so once the table is active).
    static void markAsReady();

    // Chooses the language unless ready: the device language, cut to two letters when those are supported,
    // else its synonym, else the default language. The LocalisationCsv engine is ready at once.
    void init();
    // The stored choice when it has two characters or more, else the system language ("zh_CN" and "zh_TW"
    // for simplified and traditional Chinese), else the two-letter code of the device locale.
    static std::optional<std::string> getDeviceLanguague();
    static void saveLanguage(std::string_view code);
    // Not ready again (lookups give the keys) and the language chosen anew.
    static void resetLanguage();

    // Hands the current language to the widget toolkit's localisation table.
    static void initCsv();
    static void setLocalisationTable(std::shared_ptr<LocalisationTable> table);

    static GameTestReaderBool& debugMode();

    // Forgets the configuration, the language and every loaded table, as at process start.
    static void resetProcessState();

private:
    std::string defaultLanguage_ = "en";
};

}  // namespace bw
