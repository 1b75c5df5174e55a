#pragma once

#include <string>
#include <vector>

#include "core/translation/json_translation_engine.h"
#include "core/translation/translation.h"

namespace bw::test {

// Makes a language table from key and value lists (element 0 of each is the header) and makes it the active
// JSON table, ready for lookups.
inline void activateLanguage(const std::string& code, std::vector<std::string> keys, std::vector<std::string> values) {
    TranslationStorage& storage = JsonTranslationEngine::storage();
    storage.setKeys(std::move(keys));
    SingleLanguage language;
    language.values = std::move(values);
    storage.setLatestLanguage(code, std::move(language));
    storage.appendLanguage();
    JsonTranslationEngine::setLanguage(code);
    Translation::Instance().setStorageEngine(Translation::StorageEngine::JsonStorage);
    Translation::markAsReady();
}

}  // namespace bw::test
