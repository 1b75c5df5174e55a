#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/translation/translation_storage.h"
#include "core/translation/translation_table.h"

namespace bw {

// Texts from the JSON translation files: the storage of loaded languages and the table that is active.
class JsonTranslationEngine {
public:
    static TranslationStorage& storage();

    // Makes a language active when it differs from the active one; its table is the storage's (none when that
    // language is not loaded).
    static void setLanguage(std::string_view language);
    static const std::optional<std::string>& activeLanguage();

    // The active table's text, or the key when the table has none. Without an active table: a warning and the
    // key.
    static std::string getTranslation(std::string_view key);

    // Forgets every loaded file and the active table, as at process start.
    static void reset();
};

}  // namespace bw
