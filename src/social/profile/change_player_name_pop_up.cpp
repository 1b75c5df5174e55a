/*
 * Runs the dialog that renames the player or the dog. createPopUp opens it and hands the mode to
 * init, which fills the field; start then relies on the mode and the shown flag that init stored.
 * The OK button queues an action with both names and closes the dialog. A stored flag for each
 * mode tells a first opening from later ones.
 */
#include "social/profile/change_player_name_pop_up.h"

#include <memory>
#include <utility>

#include "core/storage/key_value.h"
#include "core/translation/translation.h"
#include "record/actions/social_actions.h"
#include "record/holders/api.h"
#include "record/pending/api_pending_actions.h"
#include "record/player/player_short_extensions.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/statistics2.h"

namespace bw {

void ChangePlayerNamePopUp::createPopUp(GameScene* parent, Mode mode, CallbackVoid onCloseCallback) {
    openPopUp<ChangePlayerNamePopUp>(parent, kScene,
                                     [mode, onClose = std::move(onCloseCallback)](ChangePlayerNamePopUp* popUp) {
                                         // When no pop-up could be opened, the close callback runs
                                         // at once, so a caller waiting for it still continues.
                                         if (!popUp) {
                                             if (onClose) onClose();
                                             return;
                                         }
                                         popUp->init(mode);
                                         if (onClose) popUp->signalOnClose().addListener(onClose);
                                     });
}

std::string_view ChangePlayerNamePopUp::modeName(Mode mode) {
    return mode == Mode::ChangeNickname ? "ChangeNickname" : "ChangePetName";
}

std::string ChangePlayerNamePopUp::shownKey(Mode mode) {
    return "changename.shown." + std::string(modeName(mode));
}

void ChangePlayerNamePopUp::init(Mode mode) {
    // Read before the flag is written below, so shown_ stays false for the whole first opening and
    // start can still tell it apart.
    shown_ = KeyValue::readBool(shownKey(mode));
    activeMode_ = mode;
    if (GGButton* button = okButton.get()) {
        button->signalOnClick().addListener([self = engine::Ref<ChangePlayerNamePopUp>(this)] {
            if (ChangePlayerNamePopUp* popUp = self.get()) popUp->onButtonClick();
        });
    }
    // getName depends on activeMode_ and also sets a general placeholder. It must run before the
    // first opening's hint is set below, or it would overwrite that hint.
    cachedName_ = getName();
    ui::InputField* input = searchInput.get();
    if (input) input->setCharacterLimit(static_cast<int>(ChangeNicknameAction::kMaxNameCharacters));
    if (shown_) {
        if (input) input->setValue(cachedName_);
    } else {
        if (input) input->setPlaceholder(cachedName_);
        KeyValue::writeBool(shownKey(mode), true);
    }
}

std::string ChangePlayerNamePopUp::getName() {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    std::string current;
    if (player) current = isNicknameMode() ? PlayerShortExtensions::getDialogName(*player) : player->profile->petName;
    if (ui::InputField* input = searchInput.get())
        input->setPlaceholder(Translation::_(isNicknameMode() ? "Your Name" : "Dog Name"));
    // Without a player, or with an empty name, the translated "Friend" or "Dog" stands in.
    return current.empty() ? Translation::_(isNicknameMode() ? "Friend" : "Dog") : current;
}

void ChangePlayerNamePopUp::start() {
    setTitle(Translation::_(isNicknameMode() ? "Change Name" : "Change Dog Name"));
    if (ui::Label* help = helpTitle.get())
        help->setText(Translation::_(isNicknameMode() ? "Enter your name:" : "Enter dog name"));
    logFlowPoint("Open");
    // The first opening's hint shows only over a field that is not selected: the player's tap selects it then.
    if (ui::InputField* input = searchInput.get(); input && shown_) input->setSelected(true);
    // Logging hangs on the close signal, not on the button, so closing without pressing OK is
    // recorded too if it raises the signal.
    signalOnClose().addListener([self = engine::Ref<ChangePlayerNamePopUp>(this)] {
        if (ChangePlayerNamePopUp* popUp = self.get()) popUp->logFlowPoint("Close");
    });
}

void ChangePlayerNamePopUp::logFlowPoint(const char* point) const {
    Statistics2::logFlowPoint("Nickname-" + std::string(modeName(activeMode_)), point);
}

void ChangePlayerNamePopUp::onButtonClick() {
    const PlayerPtr& player = Api::Instance().currentPlayer();
    auto action = std::make_shared<ChangeNicknameAction>();
    // The action carries both names, so it starts from the current ones; otherwise changing one
    // would send the other empty.
    if (player) {
        action->nickname = player->profile->nickname.value_or("");
        action->petName = player->profile->petName;
    }
    const std::string typed = searchInput ? searchInput->value() : std::string();
    // Typing "Rex" in pet mode replaces petName and leaves the nickname alone. An empty field
    // replaces neither, yet the action is still queued.
    if (!typed.empty()) (isNicknameMode() ? action->nickname : action->petName) = typed;
    ApiPendingActions::Instance().addAction(action, PendingActionMode::SaveImmediately);
    hideInitiated();
    // Any non-empty text is reported, without comparing it to the earlier name.
    if (!typed.empty()) AnalyticsManager::logNameChange(isNicknameMode() ? "player" : "dog", typed);
}

}  // namespace bw
