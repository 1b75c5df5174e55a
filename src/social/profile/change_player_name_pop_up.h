#pragma once

#include <string>
#include <string_view>

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "shell/popups/pop_up.h"
#include "shell/widgets/gg_button.h"

namespace bw {

// "ChangePlayerNamePopUp": one text field for the player's nickname or the dog's name. The first opening in a
// mode shows the current name as a hint over an empty field; later openings put it in the field.
class ChangePlayerNamePopUp : public PopUp {
public:
    static constexpr const char* kScene = "ChangePlayerNamePopUp";

    // Every test asks only whether the mode is ChangeNickname: any other value is the pet-name mode.
    enum class Mode : int { ChangeNickname = 0, ChangePetName = 2 };

    static void createPopUp(GameScene* parent, Mode mode, CallbackVoid onCloseCallback);
    static std::string_view modeName(Mode mode);
    // "changename.shown." followed by the mode's name.
    static std::string shownKey(Mode mode);

    void init(Mode mode);
    // Queues the name action with the field's text (the unchanged names when it is empty), closes through the
    // user close path and reports a new name.
    void onButtonClick();

    engine::Ref<GGButton> okButton;
    engine::Ref<ui::InputField> searchInput;
    engine::Ref<ui::Label> helpTitle;

    Mode activeMode() const { return activeMode_; }
    const std::string& cachedName() const { return cachedName_; }
    bool shown() const { return shown_; }

protected:
    void start() override;

private:
    bool isNicknameMode() const { return activeMode_ == Mode::ChangeNickname; }
    std::string getName();
    void logFlowPoint(const char* point) const;

    Mode activeMode_ = Mode::ChangeNickname;
    std::string cachedName_;
    bool shown_ = false;
};

}  // namespace bw
