/*
 * Swaps a small in-memory table into the process-wide translation state on construction and resets
 * that state on destruction, so a test keeps one as a local for as long as it needs German texts.
 */
#pragma once

#include "core/translation/localisation_table.h"
#include "core/translation/translation.h"

#include <map>
#include <memory>
#include <string>

namespace bw::test {

// Installs a table of German texts for as long as it lives.
class TranslatedTexts {
public:
    TranslatedTexts() {
        Translation::setLocalisationTable(std::make_shared<Table>());
        Translation::markAsReady();
    }
    ~TranslatedTexts() { Translation::resetProcessState(); }
    TranslatedTexts(const TranslatedTexts&) = delete;
    TranslatedTexts& operator=(const TranslatedTexts&) = delete;

private:
    class Table : public LocalisationTable {
    public:
        void setLanguage(const std::string&) override {}
        // A key with no entry comes back as itself, so other titles stay readable.
        std::string get(std::string_view key) override {
            const auto found = texts.find(std::string(key));
            return found == texts.end() ? std::string(key) : found->second;
        }

        std::map<std::string, std::string> texts{{"Collect", "Sammeln"}, {"Free", "Gratis"}, {"Play", "Spielen"}};
    };
};

}  // namespace bw::test
