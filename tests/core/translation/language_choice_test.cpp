/*
 * Tests how the interface language is picked from a stored preference, the device locale and a
 * table of synonyms, with a default when nothing fits. The fixture clears the locale variables and
 * configures the Translation singleton, then each case sets its inputs and calls init, which makes
 * the choice. With JSON storage, init picks a language but does not make translations ready, and
 * that readiness decides whether a later init may choose again.
 */
#include "core/translation/translation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/translation/device_locale.h"
#include "platform/engine/preferences.h"

namespace bw {
namespace {

struct ChoiceCase {
    const char* name;
    const char* storedLanguage;  // the raw preference, or nullptr
    const char* localeName;      // LANG, or nullptr
    const char* chosen;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageChoiceTest : public ::testing::TestWithParam<ChoiceCase> {
protected:
    void SetUp() override {
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            // LC_ALL and LC_MESSAGES take precedence over LANG, so all three are cleared and a
            // case controls the locale through LANG alone. Values that were set are kept for
            // TearDown.
            if (const char* value = std::getenv(variable)) saved_.emplace_back(variable, value);
            unsetenv(variable);
        }
        Translation::resetProcessState();
        Translation& translation = Translation::Instance();
        translation.setSupportedLanguages({"en", "ru", "de", "fr", "es", "pt", "it", "ja", "zh_CN", "zh_TW", "ko"});
        translation.setLanguageSynonims({{"ca", "es"}, {"zh", "zh_CN"}, {"uk", "ru"}});
        translation.setStorageEngine(Translation::StorageEngine::JsonStorage);
    }
    void TearDown() override {
        // LANG is removed first because it may not have been set before the test; in that case
        // saved_ has no entry that would overwrite the test's value.
        unsetenv("LANG");
        for (const auto& [variable, value] : saved_) setenv(variable.c_str(), value.c_str(), 1);
        engine::Preferences::current().deleteKey(Translation::kLanguagePreference);
        Translation::resetProcessState();
    }

    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_P(LanguageChoiceTest, ChoosesSupportedCodeSynonymOrDefault) {
    const ChoiceCase& c = GetParam();
    // Both inputs must be in place before init, since that is where the language is chosen.
    if (c.storedLanguage) Translation::saveLanguage(c.storedLanguage);
    if (c.localeName) setenv("LANG", c.localeName, 1);
    Translation::Instance().init();
    EXPECT_EQ(Translation::language(), std::optional<std::string>(c.chosen));
    // The JSON engine is ready only once its table is loaded.
    EXPECT_FALSE(Translation::isInitDone());
}

// A stored code is tried whole, then cut to two letters: "pt_BR" gives "pt". Synonyms match the
// whole stored code only, so "uk" gives "ru" but "uk_UA" falls to the default. A device locale
// arrives already split, so uk_UA.UTF-8 is looked up as "uk" and does reach "ru". For Chinese the
// region selects the script. A one-character preference counts as absent and lets the device
// decide.
INSTANTIATE_TEST_SUITE_P(Codes, LanguageChoiceTest,
                         ::testing::Values(ChoiceCase{"StoredRegionalCodeCutToTwoLetters", "pt_BR", nullptr, "pt"},
                                           ChoiceCase{"StoredChineseBySynonym", "zh", nullptr, "zh_CN"},
                                           ChoiceCase{"StoredTraditionalChineseAsIs", "zh_TW", nullptr, "zh_TW"},
                                           ChoiceCase{"CatalanServedBySpanish", "ca", nullptr, "es"},
                                           ChoiceCase{"UkrainianServedByRussian", "uk", nullptr, "ru"},
                                           ChoiceCase{"SynonymOnlyForTheWholeCode", "uk_UA", nullptr, "en"},
                                           ChoiceCase{"UnsupportedGivesDefault", "nl", nullptr, "en"},
                                           ChoiceCase{"StoredChoiceWinsOverTheDevice", "ja", "de_DE.UTF-8", "ja"},
                                           ChoiceCase{"OneCharacterStoredIsIgnored", "x", "de_DE.UTF-8", "de"},
                                           ChoiceCase{"LocaleLanguageCode", nullptr, "pt_BR.UTF-8", "pt"},
                                           ChoiceCase{"UkrainianLocale", nullptr, "uk_UA.UTF-8", "ru"},
                                           ChoiceCase{"SimplifiedChineseLocale", nullptr, "zh_CN.UTF-8", "zh_CN"},
                                           ChoiceCase{"SingaporeChineseIsSimplified", nullptr, "zh_SG", "zh_CN"},
                                           ChoiceCase{"HongKongChineseIsTraditional", nullptr, "zh_HK.UTF-8", "zh_TW"},
                                           ChoiceCase{"ChineseWithoutRegion", nullptr, "zh", "zh_CN"},
                                           ChoiceCase{"PosixLocaleGivesDefault", nullptr, "C.UTF-8", "en"},
                                           ChoiceCase{"NoLocaleGivesDefault", nullptr, nullptr, "en"}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(LanguageChoiceTest, InitChoosesOnlyWhileNotReady) {
    Translation::saveLanguage("de");
    Translation::Instance().init();
    ASSERT_EQ(Translation::language(), "de");
    Translation::markAsReady();
    Translation::saveLanguage("fr");
    // Once translations are ready, init keeps the current language although "fr" is now stored;
    // resetLanguage is what makes the new preference take effect.
    Translation::Instance().init();
    EXPECT_EQ(Translation::language(), "de");
    Translation::resetLanguage();
    EXPECT_EQ(Translation::language(), "fr");
}

TEST_F(LanguageChoiceTest, WithoutConfigurationTheDefaultIsChosen) {
    // Undoes the fixture's configuration. With no supported languages, even a stored "de" cannot
    // match and "en" is used. The storage engine is back to its default as well, and that one is
    // ready straight after init.
    Translation::resetProcessState();
    Translation::saveLanguage("de");
    Translation::Instance().init();
    EXPECT_EQ(Translation::language(), "en");
    EXPECT_TRUE(Translation::isInitDone());
}

TEST(DeviceLocaleTest, ParsesLanguageAndRegion) {
    // The parts after the dot and the at sign are discarded. A name without a region gives an
    // empty region, while "C", "POSIX" and an empty name describe no language and give no result.
    const auto locale = DeviceLocale::parse("pt_BR.UTF-8@euro");
    ASSERT_TRUE(locale);
    EXPECT_EQ(locale->language, "pt");
    EXPECT_EQ(locale->region, "BR");
    ASSERT_TRUE(DeviceLocale::parse("de"));
    EXPECT_EQ(DeviceLocale::parse("de")->region, "");
    EXPECT_FALSE(DeviceLocale::parse("C"));
    EXPECT_FALSE(DeviceLocale::parse("POSIX"));
    EXPECT_FALSE(DeviceLocale::parse(""));
}

}  // namespace
}  // namespace bw
