#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/callbacks/callback_types.h"
#include "core/translation/single_language.h"
#include "core/translation/translation_table.h"
#include "platform/async/task.h"

namespace bw {

// The key file and the built table of every language loaded in this process.
class TranslationStorage {
public:
    static constexpr std::string_view KEYS_FILE = "keys";
    // Translation files are the packaged resources "translations/" + id.
    static constexpr std::string_view kResourceFolder = "translations/";

    using CallbackOnLoaded = std::function<void(const std::string& id, const SingleLanguage& language)>;

    // The English wordings; no value until the key file was read.
    const std::optional<std::vector<std::string>>& keys() const { return keys_; }
    void setKeys(std::vector<std::string> keys) { keys_ = std::move(keys); }

    // The language file read last.
    void setLatestLanguage(std::string id, SingleLanguage language);
    const std::string& latestLanguageId() const { return latestLanguageId_; }

    // Builds the table of the language read last and stores it under its code, replacing any table there.
    void appendLanguage();
    // The table of a loaded language, or none.
    const TranslationTable* getLanguage(std::string_view code) const;
    bool isLanguageLoaded(std::string_view code) const { return getLanguage(code) != nullptr; }

    // Reads the file over two frames (10 percent when its text is read, 100 when the record is built), then
    // calls onLoaded; a missing file is logged and counts as a file without values.
    static async::Task<> loadStorage(std::string id, CallbackPercents percents, CallbackOnLoaded onLoaded);

    // keys[i] to values[i] for every i from 1 where both are non-empty; a later equal key wins. Throws
    // std::runtime_error when the counts differ.
    static TranslationTable buildDictionary(const std::vector<std::string>& keys,
                                            const std::vector<std::string>& values);
    // As buildDictionary; differing counts are logged as an error and give an empty table.
    static TranslationTable buildDictionarySafe(const std::vector<std::string>& keys,
                                                const std::vector<std::string>& values);

private:
    std::optional<std::vector<std::string>> keys_;
    std::map<std::string, TranslationTable, std::less<>> loadedLanguages_;
    SingleLanguage latestLanguage_;
    std::string latestLanguageId_;
};

}  // namespace bw
