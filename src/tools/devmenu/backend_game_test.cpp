/*
 * Draws the backend section of the developer menu and carries out its buttons directly. Saved
 * profiles are parsed from the key-value store into a cached list, which the dropdown shows and
 * the save button extends and writes back. Loading a save and logging out both go through one
 * replaceable switch function, whose default moves the profile and then reloads the game.
 */
#include "tools/devmenu/backend_game_test.h"

#include <memory>
#include <utility>

#include "config/game_config.h"
#include "core/storage/key_value_reader.h"
#include "core/translation/translation.h"
#include "game/economy/wallet/currency_actions.h"
#include "platform/async/task.h"
#include "record/auth/api_user_id.h"
#include "record/pending/api_pending_actions.h"
#include "shell/loading_scene/load_game.h"
#include "social/friends/requests_manager.h"
#include "tools/devmenu/profile_switch.h"

namespace bw {

namespace {

// The id is taken by value, so the coroutine owns it while suspended. The reload waits for the
// switch to finish; starting it earlier would load the game in the middle of the change.
async::Task<> switchAndReload(std::optional<std::string> deviceId) {
    auto switching = switchToProfile(ApiPendingActions::Instance(), std::move(deviceId));
    co_await switching;
    LoadGame::reloadGame();
}

}  // namespace

BackendGameTest::BackendGameTest(ProfileSwitch switchProfile) : switchProfile_(std::move(switchProfile)) {
    if (!switchProfile_) {
        // Drawing cannot wait for a coroutine, so the task is left to run on its own.
        switchProfile_ = [](std::optional<std::string> deviceId) { switchAndReload(std::move(deviceId)).forget(); };
    }
}

ProfileSaves& BackendGameTest::loadSaves() {
    // Parsed on first use and then kept, so profiles added by showProfileSaves() go into this same
    // object. An empty stored string gives an empty list without parsing.
    if (!saves_) {
        const std::string stored = GetString(PROFILES_KEY);
        saves_ = stored.empty() ? ProfileSaves{} : JSONObject::read<ProfileSaves>(JSONObject::createFromString(stored));
    }
    return *saves_;
}

void BackendGameTest::drawWidget() {
    if (parent().isPlaying()) {
        if (Button("Flush pending actions")) ApiPendingActions::Instance().flush();
        if (Button("Test pending actions")) {
            ApiPendingActions& queue = ApiPendingActions::Instance();
            queue.addAction(std::make_shared<UseCoinsAction>(1), PendingActionMode::SaveImmediately);
            queue.flush();
        }
        Header("Profile Switcher");
        showProfileSaves();
        Header("Requests");
        if (Button("Clear request history")) RequestsManager::Instance().clearHistory();
    }
    drawSwitches();
}

void BackendGameTest::showProfileSaves() {
    if (!ApiUserId::hasDeviceId()) {
        Label("Logged out");
        return;
    }
    ProfileSaves& saves = loadSaves();
    std::vector<std::string> texts;
    for (const ProfileSave& save : saves.saves) texts.push_back(save.displayText());
    const std::string shown = currentSave_ ? currentSave_->displayText() : std::string();
    const std::string* chosen = Dropdown("Save", shown, texts);
    // The choice is rebuilt on each draw from the dropdown's text. Without a match nothing stays
    // selected and the load button is not drawn; if two saves show the same text, the later one is
    // taken.
    currentSave_.reset();
    for (const ProfileSave& save : saves.saves) {
        if (chosen && save.displayText() == *chosen) currentSave_ = save;
    }
    if (currentSave_ && Button("Load Save")) switchProfile_(currentSave_->userId);

    Header("Current profile");
    const std::string& deviceId = ApiUserId::getUserDeviceId();
    if (const ProfileSave* current = saves.find(deviceId)) {
        Label("Current Profile: " + current->displayText());
    } else {
        Label("Current profile not saved");
        profileName_ = TextField("Name", profileName_);
        if (!profileName_.empty() && Button("Save Profile")) {
            saves.saves.emplace_back(deviceId, profileName_);
            // Writes the whole list, not just the new entry, since the key holds a single JSON
            // object.
            SetString(PROFILES_KEY, saves.toJSON().ToString());
        }
    }
    // No id asks the switch for a new profile.
    if (Button("Log Out")) switchProfile_(std::nullopt);
}

void BackendGameTest::drawSwitches() {
    Header("Backend picker");
    GameTestReaderBool& local = GameConfig::useLocalBackend();
    GameTestReaderBool& remote = GameConfig::editorUseRemoteBackend();
    // Both readers are refreshed before drawing, because the toggles write back the value they
    // were given even when nobody clicked.
    local.refresh();
    remote.refresh();
    local.setValue(Toggle("[Device] Use Local Backend", local.value()));
    remote.setValue(Toggle("[Editor] Use Remote Backend", remote.value()));
    Header("Translations");
    GameTestReaderBool& translations = Translation::debugMode();
    translations.setValue(Toggle("Translation Test Mode", translations.value()));
}

}  // namespace bw
