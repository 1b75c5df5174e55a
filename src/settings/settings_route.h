#pragma once

namespace bw {

// Opens the settings window over the active scene and brings the player back to it after each window it leads
// to (About, edit profile, language, how-to-play) closes.
class SettingsRoute {
public:
    static void startRoute();
    static void showSettingsPoPup();
    static void showInfoPopUp();
    static void openEditPopUp();
    static void openLanguagePopUp();
};

}  // namespace bw
