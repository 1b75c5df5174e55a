/*
 * Loads translation files and pairs the key file with a language file to make lookup tables.
 * loadStorage stores nothing itself: it hands the record to its callback. appendLanguage then
 * builds a table from the keys and latest language held at that moment, so setKeys and
 * setLatestLanguage have to come before it.
 */
#include "core/translation/translation_storage.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/resources/json_resource.h"
#include "platform/engine/log.h"

namespace bw {

void TranslationStorage::setLatestLanguage(std::string id, SingleLanguage language) {
    latestLanguageId_ = std::move(id);
    latestLanguage_ = std::move(language);
}

void TranslationStorage::appendLanguage() {
    static const std::vector<std::string> kNoKeys;
    // Without keys, a language with values fails the length check. An empty table is stored even
    // so, and the language then counts as loaded.
    loadedLanguages_[latestLanguageId_] = buildDictionarySafe(keys_.value_or(kNoKeys), latestLanguage_.values);
}

const TranslationTable* TranslationStorage::getLanguage(std::string_view code) const {
    const auto found = loadedLanguages_.find(code);
    // The pointer leads into the map's own node, so adding other languages leaves it valid.
    return found == loadedLanguages_.end() ? nullptr : &found->second;
}

async::Task<> TranslationStorage::loadStorage(std::string id, CallbackPercents percents, CallbackOnLoaded onLoaded) {
    std::string resource = std::string(kResourceFolder) + id;
    std::optional<SingleLanguage> language = co_await JsonResource::readResourceFromFileMultiThreaded<SingleLanguage>(
        std::move(resource), std::move(percents));
    onLoaded(id, language.value_or(SingleLanguage()));
}

TranslationTable TranslationStorage::buildDictionary(const std::vector<std::string>& keys,
                                                     const std::vector<std::string>& values) {
    engine::Log::log(fmt::format("Building translation dictionary. Key={} Values={}", keys.size(), values.size()));
    // Texts pair up by position alone, so one missing line would shift every later translation to
    // the wrong wording.
    if (keys.size() != values.size()) {
        throw std::runtime_error(
            fmt::format("Translation files differ in length: {} keys, {} values; the "
                        "language is rejected",
                        keys.size(), values.size()));
    }
    TranslationTable table;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Position 0 is the header. Keys {h, Play, Stop} with values {h, Jogar, ""} give only Play
        // to Jogar; Stop has no entry, so its lookup falls back to the English wording.
        if (!keys[i].empty() && !values[i].empty()) table.insert_or_assign(keys[i], values[i]);
    }
    return table;
}

TranslationTable TranslationStorage::buildDictionarySafe(const std::vector<std::string>& keys,
                                                         const std::vector<std::string>& values) {
    try {
        return buildDictionary(keys, values);
    } catch (const std::exception& failure) {
        engine::Log::error(fmt::format("[TranslationStorage] {}", failure.what()));
        return {};
    }
}

}  // namespace bw
