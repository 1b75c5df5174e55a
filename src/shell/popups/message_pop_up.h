#pragma once

#include <optional>
#include <string>

#include "core/callbacks/callback_types.h"
#include "platform/engine/ref.h"
#include "shell/popups/pop_up.h"

namespace bw {

namespace ui {
class Label;
}

class CandyButton;

// The generic message window: a title, a message or two, and a continue button or a yes/no pair, each of
// which may be missing from the design. Its designs are pop-up scenes of their own names.
class MessagePopUp : public PopUp {
public:
    struct Params {
        std::optional<std::string> title;
        std::optional<std::string> message;
        std::optional<std::string> secondaryMessage;
        std::optional<std::string> buttonTitle;
        CallbackVoid onClose;
        CallbackVoid onButtonClick;
        CallbackVoid onYes;
        CallbackVoid onNo;
    };

    // Opens the design's scene over `parent`, fills it with `popup_params`, then calls `callback`. A design
    // that cannot be opened counts as closed at once: `onClose` runs and `callback` gets none. A message
    // pop-up always allows snapshots; `isSnapshotAllowed` changes nothing.
    static void createPopUp(GameScene* parent, const std::string& design, Params popup_params,
                            Callback<MessagePopUp> callback = nullptr, bool isSnapshotAllowed = true);

    void Init(Params config);
    const Params& params() const { return params_; }

    // Each does nothing once closing has begun; otherwise calls the matching callback, then hides.
    void onClose();
    void onButtonClick();
    void onYesClick();
    void onNoClick();

    engine::Ref<CandyButton> continueButton;
    engine::Ref<CandyButton> yesButton;
    engine::Ref<CandyButton> noButton;
    engine::Ref<ui::Label> label;
    engine::Ref<ui::Label> secondaryLabel;

protected:
    void start() override;

private:
    void runThenHide(CallbackVoid action);

    Params params_;
};

}  // namespace bw
