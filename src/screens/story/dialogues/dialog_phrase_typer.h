#pragma once

#include "core/callbacks/callback_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "screens/story/dialogues/dialog_phrase_parser.h"
#include "shell/widgets/signal.h"

#include <memory>
#include <string>
#include <string_view>

namespace bw {

class UTweenManager;
namespace ui {
class Label;
}

// Types a phrase into its label letter by letter: 0.01 s a letter (nothing for white space) and 0.2 s for each
// pause before a letter, paced by the tween manager's timers. The label's font is fitted once per phrase to the
// whole phrase, so the size stays while the letters appear.
class DialogPhraseTyper : public engine::Component {
public:
    static constexpr float _LETTER_TIME = 0.01f;
    static constexpr float _PAUSE_TIME = 0.2f;

    engine::Ref<ui::Label> typeTo;
    engine::Ref<UTweenManager> tween;
    // Phrases of at most this many letters take the room of one this long; 0 for none.
    int minTextLength = 0;
    // A tap that finishes a phrase also continues when at most this many letters were missing.
    int allowSkipSymbols = 7;
    Signal<bool> signalOnFinishedTyping;

    void typePhrase(const SerDialogPhrase& phrase, CallbackVoid callback);
    void typePhrase(std::unique_ptr<MDialogPhraseParser> phrase, CallbackVoid callback);
    // The player's tap: finishes the typing, and continues once the phrase is (nearly) whole.
    void skip();
    void finishTyping();
    void onTypingError() { finishTyping(); }
    // Drops the phrase and empties the label.
    void clean();

    bool isTyping() const { return isTyping_; }
    int currentLength() const { return currentLength_; }
    const MDialogPhraseParser* currentPhrase() const { return currentPhrase_.get(); }
    // The wait after letter `length` is shown before the next one.
    static float delayBefore(const MDialogPhraseParser& phrase, int length);
    // The text with its short-phrase filling.
    std::string wrapString(const std::string& text) const;

protected:
    void start() override;

private:
    void typeNextLetter(unsigned generation);
    void setText(const std::string& text);
    void fitLabel();
    void callCallback();

    std::unique_ptr<MDialogPhraseParser> currentPhrase_;
    CallbackVoid currentCallback_;
    bool isTyping_ = false;
    int currentLength_ = 0;
    bool isFontSizeAdjusted_ = false;
    // Counts phrases, so that the timers of a dropped phrase do nothing.
    unsigned generation_ = 0;
    double nextLetterTime_ = 0.0;
};

// The text without every U+FFFD that does not stand between two others.
std::string removeLonelyReplacementCharacters(std::string_view text);

}  // namespace bw
