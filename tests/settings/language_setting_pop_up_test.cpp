#include "settings/language_setting_pop_up.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/translation/translation.h"
#include "platform/engine/preferences.h"
#include "platform/ui/sprite.h"
#include "settings_fixture.h"
#include "shell/widgets/candy_button.h"

namespace bw {
namespace {

class LanguageSettingPopUpTest : public test::SettingsFixture {
protected:
    LanguageSettingPopUpTest() {
        Translation::resetProcessState();
        Translation& translation = Translation::Instance();
        translation.setSupportedLanguages({"en", "ru", "de", "fr", "es", "pt", "it", "ja", "zh_CN", "zh_TW", "ko"});
        translation.setStorageEngine(Translation::StorageEngine::JsonStorage);
    }
    ~LanguageSettingPopUpTest() override {
        engine::Preferences::current().deleteKey(Translation::kLanguagePreference);
        Translation::resetProcessState();
    }

    LanguageSettingPopUp* open() {
        LanguageSettingPopUp::createPopUp(town, [this] { ++closed; });
        LanguageSettingPopUp* popUp = waitForPopUp<LanguageSettingPopUp>();
        step(2);
        return popUp;
    }
    static OneLanguageButton* button(LanguageSettingPopUp& popUp, OneLanguageButton::Language language) {
        for (OneLanguageButton* candidate : popUp.gameObject().getComponentsInChildren<OneLanguageButton>()) {
            if (candidate->languageToSet == language) return candidate;
        }
        return nullptr;
    }
    static bool ticked(const OneLanguageButton& button) { return button.checkMark->gameObject().activeSelf(); }

    int closed = 0;
};

TEST_F(LanguageSettingPopUpTest, TheCodesAreTheValueNamesInTheirOrder) {
    const std::array<const char*, OneLanguageButton::kLanguages> codes{"en", "ru", "de",    "es",    "pt", "it",
                                                                       "fr", "ja", "zh_CN", "zh_TW", "ko"};
    for (std::size_t value = 0; value < codes.size(); ++value) {
        EXPECT_EQ(static_cast<std::size_t>(OneLanguageButton::kAll[value]), value);
        EXPECT_EQ(OneLanguageButton::code(OneLanguageButton::kAll[value]), codes[value]);
    }
}

TEST_F(LanguageSettingPopUpTest, AStoredGermanTicksTheGermanButtonOnly) {
    Translation::saveLanguage("de");
    Translation::Instance().init();
    LanguageSettingPopUp* popUp = open();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->popUpBackground->popUpTitle->text(), "Language");
    for (const OneLanguageButton::Language language : OneLanguageButton::kAll) {
        OneLanguageButton* choice = button(*popUp, language);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(ticked(*choice), language == OneLanguageButton::Language::de) << OneLanguageButton::code(language);
    }
    EXPECT_EQ(OneLanguageButton::currentLanguage().get(), button(*popUp, OneLanguageButton::Language::de));
}

TEST_F(LanguageSettingPopUpTest, ClosingWithoutAChoiceRunsTheCloseCallback) {
    LanguageSettingPopUp* popUp = open();
    ASSERT_NE(popUp, nullptr);
    closeAsPlayer(*popUp);
    EXPECT_EQ(closed, 1);
}

TEST_F(LanguageSettingPopUpTest, AChoiceAfterTheMarkedButtonsWindowIsGoneStoresTheCodeAndMovesTheTick) {
    Translation::saveLanguage("de");
    Translation::Instance().init();
    LanguageSettingPopUp* first = open();
    ASSERT_NE(first, nullptr);
    first->hide();
    waitUntilGone(*first);
    EXPECT_EQ(OneLanguageButton::currentLanguage().get(), nullptr) << "the tick's button died with its window";

    Translation::saveLanguage("xx");
    Translation::resetLanguage();
    LanguageSettingPopUp* second = open();
    ASSERT_NE(second, nullptr);
    OneLanguageButton* chinese = button(*second, OneLanguageButton::Language::zh_CN);
    ASSERT_NE(chinese, nullptr);
    chinese->button->onClick();
    EXPECT_TRUE(ticked(*chinese));
    EXPECT_EQ(engine::Preferences::current().getString(Translation::kLanguagePreference), "zh_CN");
    EXPECT_EQ(Translation::language(), std::optional<std::string>("zh_CN"));
    EXPECT_FALSE(Translation::isInitDone()) << "the texts are loaded anew with the town";
}

}  // namespace
}  // namespace bw
