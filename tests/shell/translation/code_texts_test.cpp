#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/resources/json_resource.h"
#include "core/translation/single_language.h"
#include "support/engine_fixture.h"
#include "support/source_code.h"

namespace bw {
namespace {

const std::vector<std::string> kLanguages{"en", "ru", "de", "fr", "es", "pt", "it", "ja", "zh_CN", "zh_TW", "ko"};

// A text the code hands to the lookup: one literal or several written side by side.
const std::regex kTranslatedText(R"re((?:Lazy)?Translation::_\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
const std::regex kLiteral(R"re("((?:[^"\\]|\\.)*)")re");
const std::regex kPlaceholder(R"re(\{[A-Za-z0-9_]*\})re");

std::string unescaped(const std::string& literal) {
    std::string text;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] == '\\' && i + 1 < literal.size()) {
            ++i;
            text += literal[i] == 'n' ? '\n' : literal[i];
        } else {
            text += literal[i];
        }
    }
    return text;
}

// Each text of the code's lookups, with a file that asks for it.
std::map<std::string, std::string> textsOfTheCode() {
    std::map<std::string, std::string> texts;
    for (const auto& file : test::gameSourceFiles()) {
        const std::string code = test::codeOf(file);
        for (auto call = std::sregex_iterator(code.begin(), code.end(), kTranslatedText);
             call != std::sregex_iterator(); ++call) {
            const std::string literals = (*call)[1];
            std::string text;
            for (auto part = std::sregex_iterator(literals.begin(), literals.end(), kLiteral);
                 part != std::sregex_iterator(); ++part)
                text += unescaped((*part)[1]);
            texts.emplace(text, file.lexically_relative(BW_SOURCE_DIR).string());
        }
    }
    return texts;
}

std::multiset<std::string> placeholdersOf(const std::string& text) {
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); match != std::sregex_iterator();
         ++match)
        found.insert(match->str());
    return found;
}

class CodeTextsTest : public test::EngineFixture {
protected:
    static std::vector<std::string> linesOf(const std::string& file) {
        return JsonResource::readResourceFromFile<SingleLanguage>("translations/" + file).values;
    }
};

// A text the code shows is a key of the translation files and every language gives it a line; a missing one
// would show English in every language.
TEST_F(CodeTextsTest, EveryTextTheCodeTranslatesHasALineInEveryLanguage) {
    const std::vector<std::string> keys = linesOf("keys");
    const auto texts = textsOfTheCode();
    ASSERT_GT(texts.size(), 100u) << "the lookups of the code were not found";
    std::map<std::string, std::vector<std::string>> lines;
    for (const std::string& language : kLanguages) {
        lines[language] = linesOf(language);
        ASSERT_EQ(lines[language].size(), keys.size()) << language;
    }
    for (const auto& [text, file] : texts) {
        const auto key = std::find(keys.begin() + 1, keys.end(), text);
        if (key == keys.end()) {
            ADD_FAILURE() << file << ": \"" << text << "\" is no translation key";
            continue;
        }
        for (const std::string& language : kLanguages) {
            EXPECT_FALSE(lines[language][static_cast<std::size_t>(key - keys.begin())].empty())
                << file << ": \"" << text << "\" has no " << language << " line";
        }
    }
}

// The lines of every language keep the placeholders of their keys, which the code fills in by name.
TEST_F(CodeTextsTest, EveryLineKeepsThePlaceholdersOfItsKey) {
    const std::vector<std::string> keys = linesOf("keys");
    for (const std::string& language : kLanguages) {
        const std::vector<std::string> lines = linesOf(language);
        ASSERT_EQ(lines.size(), keys.size()) << language;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            EXPECT_EQ(placeholdersOf(lines[i]), placeholdersOf(keys[i])) << language << ": \"" << keys[i] << "\"";
        }
    }
}

}  // namespace
}  // namespace bw
