/*
 * Ties each language to its code and native name, ticks the one in use and switches the game to
 * the one pressed. A single static reference follows the ticked button: start() sets it on the
 * button whose code matches the current language, and a press moves it. A press ends by opening
 * the town scene with the translation loading task.
 */
#include "settings/language_setting_pop_up.h"

#include "core/translation/translation.h"
#include "platform/engine/game_object.h"
#include "platform/ui/sprite.h"
#include "settings/pop_up_wiring.h"
#include "shell/translation/translation_loading_tasks.h"
#include "shell/widgets/gg_button.h"
#include "town/map/choose_level_scene.h"

namespace bw {
namespace {

// Both views point at string literals, so what code() and nativeName() return stays valid for the
// whole run.
struct LanguageNames {
    std::string_view code;
    std::string_view nativeName;
};

// In the order of OneLanguageButton::Language.
constexpr std::array<LanguageNames, OneLanguageButton::kLanguages> kNames{{
    {"en", "English"},
    {"ru", "Русский"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"pt", "Português"},
    {"it", "Italiano"},
    {"fr", "Français"},
    {"ja", "日本語"},
    {"zh_CN", "简体中文"},
    {"zh_TW", "繁體中文"},
    {"ko", "한국어"},
}};

}  // namespace

std::string_view OneLanguageButton::code(Language language) {
    // The enum value is the row index, so the table and the enum must keep the same order: zh_CN
    // is 8 and picks the ninth row. at() throws std::out_of_range for a value beyond the table.
    return kNames.at(static_cast<std::size_t>(language)).code;
}

std::string_view OneLanguageButton::nativeName(Language language) {
    return kNames.at(static_cast<std::size_t>(language)).nativeName;
}

engine::Ref<OneLanguageButton>& OneLanguageButton::currentLanguage() {
    static engine::Ref<OneLanguageButton> current;  // Instance storage: the button with the tick, if alive.
    return current;
}

void OneLanguageButton::start() {
    bindClick(button, *this, &OneLanguageButton::onChooseLanguage);
    const std::optional<std::string>& language = Translation::language();
    // While no language is set, no button gets a tick and the shared reference is left as it was.
    if (language && *language == code(languageToSet)) showChechMark();
}

void OneLanguageButton::showChechMark() {
    if (ui::Sprite* tick = checkMark.get()) tick->gameObject().setActive(true);
    currentLanguage() = engine::Ref<OneLanguageButton>(this);
}

void OneLanguageButton::hideChechMark() {
    if (ui::Sprite* tick = checkMark.get()) tick->gameObject().setActive(false);
}

void OneLanguageButton::onChooseLanguage() {
    // The old tick has to go first, because showChechMark() overwrites the only reference to its
    // button. Pressing the ticked button hides its tick and shows it again.
    if (OneLanguageButton* marked = currentLanguage().get()) marked->hideChechMark();
    showChechMark();
    // Saving comes before the reset so that the translations choose again with the new code in
    // place; the town opens last, in the new language.
    Translation::saveLanguage(code(languageToSet));
    Translation::resetLanguage();
    ChooseLevelScene::openScene(ChooseLevelScene::Params{}, TranslationLoadingTasks::getLoadingTaskV2());
}

void LanguageSettingPopUp::createPopUp(GameScene* parent, CallbackVoid onCloseCallback) {
    openPopUp<LanguageSettingPopUp>(parent, kScene,
                                    [onClose = std::move(onCloseCallback)](LanguageSettingPopUp* popUp) {
                                        // The window may be null here, and an empty callback is
                                        // not attached.
                                        if (popUp && onClose) popUp->signalOnClose().addListener(onClose);
                                    });
}

void LanguageSettingPopUp::start() {
    setTitle(Translation::_("Language"));
}

}  // namespace bw
