/*
 * Keeps one process-wide state: the storage of loaded tables, the active language code and a
 * pointer to its table. setLanguage looks the table up once, and getTranslation then reads through
 * that pointer, so a language's table has to be stored before the language is made active.
 */
#include "core/translation/json_translation_engine.h"

#include <memory>

#include "platform/engine/log.h"

namespace bw {
namespace {

struct EngineState {
    std::unique_ptr<TranslationStorage> storage;
    std::optional<std::string> activeLanguage;
    // Points into the storage, whose tables stay in place once stored.
    const TranslationTable* loadedEngine = nullptr;
};

EngineState& state() {
    static EngineState instance;  // Instance storage (core/runtime/singleton.h).
    return instance;
}

}  // namespace

TranslationStorage& JsonTranslationEngine::storage() {
    auto& storage = state().storage;
    if (!storage) storage = std::make_unique<TranslationStorage>();
    return *storage;
}

void JsonTranslationEngine::setLanguage(std::string_view language) {
    EngineState& current = state();
    // A repeated code returns here without a new lookup. With no active language the comparison is
    // false even for an empty code.
    if (current.activeLanguage == language) return;
    current.activeLanguage = std::string(language);
    current.loadedEngine = storage().getLanguage(language);
}

const std::optional<std::string>& JsonTranslationEngine::activeLanguage() {
    return state().activeLanguage;
}

std::string JsonTranslationEngine::getTranslation(std::string_view key) {
    const TranslationTable* table = state().loadedEngine;
    if (!table) {
        engine::Log::warning("Translation is not loaded. Perform getLoadingTask first");
        return std::string(key);
    }
    const auto found = table->find(std::string(key));
    return found == table->end() ? std::string(key) : found->second;
}

void JsonTranslationEngine::reset() {
    // Storage and pointer go together, so the pointer never outlives its table; references from
    // storage() end here too.
    state() = EngineState{};
}

}  // namespace bw
