#pragma once

namespace bw {

namespace engine {
class SceneManager;
}

// The scenes of the settings area: "TermsOfServicePopUp", "SettingsPopUp", "InfoPopUp", "LanguageSettingPopUp",
// "HowToPlayPopUp" and "SupportPopUp".
void registerSettingsScreens(engine::SceneManager& scenes);

}  // namespace bw
