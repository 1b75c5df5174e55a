#pragma once

#include "core/callbacks/callback_types.h"
#include "game/story/dialogs/ser_dialog.h"
#include "game/story/dialogues/dialog_map_seams.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "shell/widgets/signal.h"

#include <memory>
#include <optional>

namespace bw {

class UTweenManager;
class UTweenable;
namespace ui {
class Button;
class Label;
class Panel;
class Sprite;
class Widget;
}  // namespace ui

// A small dialogue in a speech bubble that follows a character on the town map, phrase after phrase, each for
// 0.1 s a letter. One dialogue at a time; a new one replaces the old.
class FloatingDialogViewer : public engine::Component {
public:
    static constexpr float SMOOTH_HIDING_DURATION = 0.2f;
    static constexpr float kLetterTime = 0.1f;

    // Parts set by the layout.
    IDialogBubbleCamera* input = nullptr;
    engine::Ref<ui::Sprite> dialogBackground;
    engine::Ref<ui::Label> dialogTextLabel;
    engine::Ref<ui::Widget> dialogAllowedZone;
    engine::Ref<ui::Button> skipButton;
    engine::Ref<UTweenManager> tween;
    engine::Ref<UTweenable> panel;
    engine::Ref<ui::Panel> depthPanel;

    Signal<bool> signalOnDialogStarted;
    Signal<bool> signalOnDialogFinished;

    // Shows the dialogue over `follow`, which answers no position once its character is gone. The callback gets true
    // once the dialogue has run out or was stopped and its fade has ended (or a newer dialogue cut the fade short),
    // false when a newer dialogue replaced it while it ran.
    void startDialog(const SerDialog& dialog, std::shared_ptr<IDialogFollowTarget> follow, CallbackSuccess callback);
    // Drops the dialogue and hides the bubble over `hideDuration` seconds.
    void stopDialogs(float hideDuration);
    void onSkip();
    void setDepth(int depth);

    bool isShown() const { return isShown_; }
    bool isRunning() const { return activeDialog_.has_value(); }
    bool isHiding() const { return hiding_; }
    std::size_t phraseIndex() const { return activePhrase_; }

protected:
    void start() override;
    void lateUpdate() override;

private:
    void showNextPhrase();
    void showPhrase(const SerDialogPhrase& phrase);
    void hideDialog(float duration);
    void onHidden(unsigned session);
    void updatePosition();

    std::optional<SerDialog> activeDialog_;
    std::size_t activePhrase_ = 0;
    CallbackSuccess dialogCallback_;
    bool isShown_ = false;
    std::shared_ptr<IDialogFollowTarget> followTransform_;
    // Counts dialogues and shown phrases, so that the timers of earlier ones do nothing.
    unsigned session_ = 0;
    unsigned phraseCount_ = 0;
    bool hiding_ = false;
};

}  // namespace bw
