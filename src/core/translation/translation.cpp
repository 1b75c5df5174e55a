/*
 * Chooses the game's language and turns English wordings into shown texts. init settles the
 * language code from the device language, the supported list, the synonyms and the default. A text
 * then passes through lookUp, fillPlaceholders when values are given, and postProcess.
 * Configuration, language and readiness live in one process-wide state, while the default language
 * belongs to the instance, so the configuration has to be set before init runs.
 */
#include "core/translation/translation.h"

#include <algorithm>

#include "core/storage/key_value_reader.h"
#include "core/translation/device_locale.h"
#include "core/translation/json_translation_engine.h"
#include "core/translation/utf8_text.h"
#include "platform/engine/preferences.h"

namespace bw {
namespace {

// Shared by the static and the instance methods. An unset supported list means that no code counts
// as supported; an unset synonym map means that no code has a synonym.
struct TranslationState {
    std::optional<std::vector<std::string>> supportedLanguages;
    std::optional<std::map<std::string, std::string>> languageSynonyms;
    std::optional<std::string> lang;
    bool ready = false;
    Translation::StorageEngine storageEngine = Translation::StorageEngine::LocalisationCsv;
    std::unique_ptr<GameTestReaderBool> debugMode;
    std::shared_ptr<LocalisationTable> localisationTable;
    std::unique_ptr<Translation> instance;
};

TranslationState& state() {
    static TranslationState instance;  // Instance storage (core/runtime/singleton.h).
    return instance;
}

bool isSupported(const std::optional<std::string>& code) {
    const auto& supported = state().supportedLanguages;
    return code && supported && std::find(supported->begin(), supported->end(), *code) != supported->end();
}

std::optional<std::string> synonymOf(const std::optional<std::string>& code) {
    const auto& synonyms = state().languageSynonyms;
    if (!code || !synonyms) return std::nullopt;
    const auto found = synonyms->find(*code);
    if (found == synonyms->end()) return std::nullopt;
    return found->second;
}

std::string lookUp(std::string_view key) {
    const TranslationState& current = state();
    // Until ready is set neither engine is asked, so early texts come out in English and the JSON
    // engine logs no warning about a missing table.
    if (!current.ready) return std::string(key);
    switch (current.storageEngine) {
        case Translation::StorageEngine::JsonStorage:
            return JsonTranslationEngine::getTranslation(key);
        case Translation::StorageEngine::LocalisationCsv:
            return current.localisationTable ? current.localisationTable->get(key) : std::string(key);
    }
    return std::string(key);
}

std::string postProcess(std::string text) {
    // Reversed texts make wordings that bypass the lookup stand out: "Play" shows as "yalP". Whole
    // characters are reversed, so accented letters survive.
    return Translation::debugMode().value() ? utf8::reverseCharacters(text) : text;
}

// One pass over the looked-up text: an inserted value is never scanned again, so a value that reads like a
// placeholder stays as it is. The first entry of a name wins; an unknown placeholder is kept.
std::string fillPlaceholders(std::string_view text, const TranslationValues& values) {
    std::string filled;
    filled.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
        // Without a complete pair of braces ahead, the rest is copied unchanged after the loop.
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto value =
            std::find_if(values.begin(), values.end(), [name](const auto& entry) { return entry.first == name; });
        filled.append(text.substr(at, open - at));
        if (value == values.end()) {
            filled.append(text.substr(open, 1));
            // Only the brace is consumed, so a placeholder nested behind it is still found: in
            // "{a{name}" the name "a{name" is unknown, "{" is copied, and the scan then meets
            // "{name}".
            at = open + 1;
            continue;
        }
        filled.append(value->second.value_or(""));
        at = close + 1;
    }
    filled.append(text.substr(std::min(at, text.size())));
    return filled;
}

// Region names of the system's Chinese variants.
std::string chineseLanguage(const std::string& region) {
    if (region == "CN" || region == "SG") return "zh_CN";
    if (region == "TW" || region == "HK" || region == "MO") return "zh_TW";
    return "zh";
}

}  // namespace

std::string Translation::_(std::string_view key) {
    // The view passed in is the English wording itself, which lookUp gives back when there is no
    // translation.
    return postProcess(lookUp(key));
}

std::string Translation::_(std::string_view key, const TranslationValues& values) {
    // Values go in after the lookup, since the table's key is the wording with its placeholders
    // still in it.
    return postProcess(fillPlaceholders(lookUp(key), values));
}

Translation& Translation::Instance() {
    auto& instance = state().instance;
    if (!instance) instance = std::make_unique<Translation>();
    return *instance;
}

void Translation::setSupportedLanguages(std::vector<std::string> languages) {
    state().supportedLanguages = std::move(languages);
}

void Translation::setLanguageSynonims(std::map<std::string, std::string> synonyms) {
    state().languageSynonyms = std::move(synonyms);
}

void Translation::setStorageEngine(StorageEngine engine) {
    state().storageEngine = engine;
}

const std::optional<std::string>& Translation::language() {
    return state().lang;
}

bool Translation::isInitDone() {
    return state().ready;
}

void Translation::markAsReady() {
    state().ready = true;
}

void Translation::init() {
    TranslationState& current = state();
    if (current.ready) return;
    std::optional<std::string> code = getDeviceLanguague();
    // The short form is tried first: "zh_CN" becomes "zh" when "zh" is supported, and stays whole
    // otherwise so that the next step can test it.
    if (code && isSupported(code->substr(0, 2))) code = code->substr(0, 2);
    // Reached with the full code, or none. The synonym and the default are taken as they are,
    // without a check against the supported list.
    if (!isSupported(code)) code = synonymOf(code).value_or(defaultLanguage_);
    current.lang = std::move(code);
    // With JsonStorage the state stays not ready here: the table must be loaded and made active
    // before markAsReady is called.
    if (current.storageEngine == StorageEngine::LocalisationCsv) {
        current.ready = true;
        initCsv();
    }
}

std::optional<std::string> Translation::getDeviceLanguague() {
    std::string stored = engine::Preferences::current().getString(kLanguagePreference);
    // The player's stored choice outranks the device; text shorter than two characters counts as
    // no choice.
    if (stored.size() >= 2) return stored;
    const auto locale = DeviceLocale::current();
    if (!locale) return std::nullopt;
    // Chinese needs the region to tell the two scripts apart; for other languages the region is
    // dropped, so "pt_BR" gives "pt".
    if (locale->language == "zh") return chineseLanguage(locale->region);
    return locale->language;
}

void Translation::saveLanguage(std::string_view code) {
    engine::Preferences::current().setString(kLanguagePreference, code);
}

void Translation::resetLanguage() {
    // Must come first, because init returns at once while ready is set.
    state().ready = false;
    Instance().init();
}

void Translation::initCsv() {
    const TranslationState& current = state();
    // Does nothing until a table is installed and a language is chosen, so a table installed after
    // init needs another call to get the language.
    if (current.localisationTable && current.lang) current.localisationTable->setLanguage(*current.lang);
}

void Translation::setLocalisationTable(std::shared_ptr<LocalisationTable> table) {
    state().localisationTable = std::move(table);
}

GameTestReaderBool& Translation::debugMode() {
    auto& reader = state().debugMode;
    if (!reader) reader = std::make_unique<GameTestReaderBool>(std::string(kDebugSwitch));
    return *reader;
}

void Translation::resetProcessState() {
    // The instance is destroyed too: references from Instance() and debugMode() end here, and the
    // next instance starts with the default language "en" again.
    state() = TranslationState{};
    // The JSON engine keeps its own state, which the line above does not touch.
    JsonTranslationEngine::reset();
}

}  // namespace bw
