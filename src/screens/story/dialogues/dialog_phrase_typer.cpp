/*
 * Types a phrase into a label in steps woken by tween timers, and shows it whole once a tap, an
 * error or the last letter ends the typing. typePhrase() runs the first typeNextLetter(), which
 * counts the letters due, shows them through setText() and books its own next call. The end of the
 * typing raises just the signal; the callback waits for skip(). typePhrase() and clean() advance
 * `generation_`, which turns timers booked earlier into no-ops.
 */
#include "screens/story/dialogues/dialog_phrase_typer.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/ui/label.h"
#include "shell/tween/u_tween_manager.h"

#include <exception>
#include <utility>

namespace bw {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

double now() {
    return engine::Engine::current().time().time();
}

}  // namespace

// A run of n marks keeps n - 2 of them: of three the middle one stays, while one or two vanish.
// Neighbours are looked up in `text`, so marks already dropped still count.
std::string removeLonelyReplacementCharacters(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    const auto replacementAt = [text](std::size_t at) { return text.substr(at, kReplacement.size()) == kReplacement; };
    for (std::size_t i = 0; i < text.size();) {
        if (!replacementAt(i)) {
            result.push_back(text[i++]);
            continue;
        }
        const bool before = i >= kReplacement.size() && replacementAt(i - kReplacement.size());
        const bool after = replacementAt(i + kReplacement.size());
        if (before && after) result += kReplacement;
        i += kReplacement.size();
    }
    return result;
}

void DialogPhraseTyper::start() {
    if (ui::Label* label = typeTo.get()) label->setText("");
}

// In the typing loop this wait runs before letter `length` appears. Two pauses before a plain
// letter give 0.01 + 2 * 0.2 = 0.41 s; a space without pauses gives 0.
float DialogPhraseTyper::delayBefore(const MDialogPhraseParser& phrase, int length) {
    return _LETTER_TIME * static_cast<float>(phrase.getWaitLetter(length)) +
           _PAUSE_TIME * static_cast<float>(phrase.getPause(length));
}

void DialogPhraseTyper::typePhrase(const SerDialogPhrase& phrase, CallbackVoid callback) {
    typePhrase(std::make_unique<MDialogPhraseParser>(phrase, MDialogPhraseParser::Mode::BracketTags),
               std::move(callback));
}

void DialogPhraseTyper::typePhrase(std::unique_ptr<MDialogPhraseParser> phrase, CallbackVoid callback) {
    currentPhrase_ = std::move(phrase);
    currentCallback_ = std::move(callback);
    currentLength_ = 0;
    isTyping_ = true;
    isFontSizeAdjusted_ = false;
    nextLetterTime_ = now();
    typeNextLetter(++generation_);
}

void DialogPhraseTyper::typeNextLetter(unsigned generation) {
    if (generation != generation_ || !currentPhrase_) return;
    try {
        if (!isTyping_) {
            setText(currentPhrase_->getFullPhrase());
            return;
        }
        // Every step that is due by now: a frame may cover several letters' time.
        const double time = now();
        // "Hi" started at T shows no letter at T, one at T + 0.01 and the whole at T + 0.02. The
        // small tolerance takes in a timer that fires a hair early.
        while (nextLetterTime_ <= time + 1e-6) {
            if (currentLength_ >= currentPhrase_->getLength()) {
                finishTyping();
                return;
            }
            ++currentLength_;
            nextLetterTime_ += delayBefore(*currentPhrase_, currentLength_);
        }
        // The letter counted last is shown by the next step.
        setText(currentPhrase_->getFormattedPhrase(currentLength_ - 1));
        UTweenManager* manager = tween.get();
        if (!manager) throw std::runtime_error("no tween manager");
        manager->delayTime(static_cast<float>(nextLetterTime_ - time),
                           [self = engine::Ref<DialogPhraseTyper>(this), generation] {
                               if (DialogPhraseTyper* typer = self.get()) typer->typeNextLetter(generation);
                           });
    } catch (const std::exception& error) {
        engine::Log::error(std::string("[DialogPhraseTyper] ") + error.what());
        finishTyping();
    }
}

void DialogPhraseTyper::finishTyping() {
    isTyping_ = false;
    if (currentPhrase_) {
        currentLength_ = currentPhrase_->getLength();
        setText(currentPhrase_->getFullPhrase());
    }
    signalOnFinishedTyping.invoke(true);
}

void DialogPhraseTyper::skip() {
    if (!isTyping_) {
        callCallback();
        return;
    }
    // Taken before finishTyping(), which raises `currentLength_` to the full length. With 7
    // symbols allowed, a phrase of 20 letters continues from a count of 13 on.
    const bool nearlyWhole = currentPhrase_ && allowSkipSymbols + currentLength_ >= currentPhrase_->getLength();
    finishTyping();
    if (nearlyWhole) callCallback();
}

void DialogPhraseTyper::callCallback() {
    // Emptied before the call, because the callback may load the next phrase together with a
    // callback of its own.
    CallbackVoid callback = std::move(currentCallback_);
    currentCallback_ = nullptr;
    if (callback) callback();
}

void DialogPhraseTyper::clean() {
    ++generation_;
    currentPhrase_.reset();
    currentCallback_ = nullptr;
    isTyping_ = false;
    currentLength_ = 0;
    if (ui::Label* label = typeTo.get()) label->setText("");
}

// Measures the whole phrase, not `text`, so the filling stays the same while letters appear. With
// a minimum of 40, a phrase of 30 letters gets 10 / 2 = 5 times " _".
std::string DialogPhraseTyper::wrapString(const std::string& text) const {
    if (minTextLength == 0 || !currentPhrase_ || currentPhrase_->getLength() > minTextLength) return text;
    std::string filled = text + "[00000000]";
    const int missing = minTextLength - currentPhrase_->getLength();
    if (missing > 1) {
        for (int i = 0; i < missing / 2; ++i) filled += " _";
    }
    return filled;
}

// Lets the label shrink around the whole phrase, then fixes that size, cut down to an integer, and
// clamps. The whole phrase is left in the label until setText() overwrites it straight after.
void DialogPhraseTyper::fitLabel() {
    ui::Label* label = typeTo.get();
    if (!label || !currentPhrase_) return;
    label->setOverflow(ui::Overflow::ShrinkContent);
    label->setText(removeLonelyReplacementCharacters(wrapString(currentPhrase_->getFullPhrase())));
    const float fitted = label->printedFontSize();
    if (fitted > 0.0f) label->setFontSize(static_cast<int>(fitted));
    label->setOverflow(ui::Overflow::ClampContent);
    isFontSizeAdjusted_ = true;
}

void DialogPhraseTyper::setText(const std::string& text) {
    ui::Label* label = typeTo.get();
    if (!label) return;
    try {
        const std::string shown = removeLonelyReplacementCharacters(text);
        if (!isFontSizeAdjusted_ && currentPhrase_ && !shown.empty()) fitLabel();
        label->setText(wrapString(shown));
    } catch (const std::exception& error) {
        engine::Log::error(std::string("[DialogPhraseTyper] ") + error.what());
    }
}

}  // namespace bw
