#pragma once

#include <array>
#include <string_view>

#include "core/callbacks/callback_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace ui {
class Sprite;
}

class GGButton;

// One language of the language window: a press stores the language, has the translations choose it and
// reopens the town in it. The button of the current language shows its tick.
class OneLanguageButton : public engine::Component {
public:
    // The value's name is the code handed to the translations.
    enum class Language { en = 0, ru, de, es, pt, it, fr, ja, zh_CN, zh_TW, ko };
    static constexpr std::size_t kLanguages = 11;
    static constexpr std::array<Language, kLanguages> kAll{Language::en,    Language::ru,    Language::de, Language::es,
                                                           Language::pt,    Language::it,    Language::fr, Language::ja,
                                                           Language::zh_CN, Language::zh_TW, Language::ko};

    static std::string_view code(Language language);
    // The language's own name for itself.
    static std::string_view nativeName(Language language);

    void onChooseLanguage();
    void showChechMark();
    void hideChechMark();

    // The button whose tick is shown; empty once that button is gone.
    static engine::Ref<OneLanguageButton>& currentLanguage();

    engine::Ref<ui::Sprite> checkMark;
    Language languageToSet = Language::en;
    engine::Ref<GGButton> button;

protected:
    void start() override;
};

// The language window, one button a language. Closing it without a choice runs its close callback; a choice
// reopens the town, which ends the window without it.
class LanguageSettingPopUp : public PopUp {
public:
    static constexpr const char* kScene = "LanguageSettingPopUp";

    static void createPopUp(GameScene* parent, CallbackVoid onCloseCallback = nullptr);

    engine::Ref<OneLanguageButton> defaultLanguage;

protected:
    void start() override;
};

}  // namespace bw
