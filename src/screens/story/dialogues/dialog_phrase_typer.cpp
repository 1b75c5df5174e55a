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

float DialogPhraseTyper::delayBefore(const MDialogPhraseParser& phrase, int length) {
    return _LETTER_TIME * static_cast<float>(phrase.getWaitLetter(length)) +
           _PAUSE_TIME * static_cast<float>(phrase.getPause(length));
}

void DialogPhraseTyper::typePhrase(const SerDialogPhrase& phrase, CallbackVoid callback) {
    typePhrase(std::make_unique<MDialogPhraseParser>(phrase, MDialogPhraseParser::Mode::BracketTags),
               std::move(callback));
}

void DialogPhraseTyper::typePhrase(std::unique_ptr<MDialogPhraseParser> phrase, CallbackVoid callback) {
    _current_phrase = std::move(phrase);
    _current_callback = std::move(callback);
    _current_length = 0;
    _is_typing = true;
    _is_font_size_adjusted = false;
    nextLetterTime_ = now();
    typeNextLetter(++generation_);
}

void DialogPhraseTyper::typeNextLetter(unsigned generation) {
    if (generation != generation_ || !_current_phrase) return;
    try {
        if (!_is_typing) {
            setText(_current_phrase->getFullPhrase());
            return;
        }
        // Every step that is due by now: a frame may cover several letters' time.
        const double time = now();
        while (nextLetterTime_ <= time + 1e-6) {
            if (_current_length >= _current_phrase->getLength()) {
                finishTyping();
                return;
            }
            ++_current_length;
            nextLetterTime_ += delayBefore(*_current_phrase, _current_length);
        }
        // The letter counted last is shown by the next step.
        setText(_current_phrase->getFormattedPhrase(_current_length - 1));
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
    _is_typing = false;
    if (_current_phrase) {
        _current_length = _current_phrase->getLength();
        setText(_current_phrase->getFullPhrase());
    }
    signalOnFinishedTyping.invoke(true);
}

void DialogPhraseTyper::skip() {
    if (!_is_typing) {
        callCallback();
        return;
    }
    const bool nearlyWhole = _current_phrase && allowSkipSymbols + _current_length >= _current_phrase->getLength();
    finishTyping();
    if (nearlyWhole) callCallback();
}

void DialogPhraseTyper::callCallback() {
    CallbackVoid callback = std::move(_current_callback);
    _current_callback = nullptr;
    if (callback) callback();
}

void DialogPhraseTyper::clean() {
    ++generation_;
    _current_phrase.reset();
    _current_callback = nullptr;
    _is_typing = false;
    _current_length = 0;
    if (ui::Label* label = typeTo.get()) label->setText("");
}

std::string DialogPhraseTyper::wrapString(const std::string& text) const {
    if (minTextLength == 0 || !_current_phrase || _current_phrase->getLength() > minTextLength) return text;
    std::string filled = text + "[00000000]";
    const int missing = minTextLength - _current_phrase->getLength();
    if (missing > 1) {
        for (int i = 0; i < missing / 2; ++i) filled += " _";
    }
    return filled;
}

void DialogPhraseTyper::fitLabel() {
    ui::Label* label = typeTo.get();
    if (!label || !_current_phrase) return;
    label->setOverflow(ui::Overflow::ShrinkContent);
    label->setText(removeLonelyReplacementCharacters(wrapString(_current_phrase->getFullPhrase())));
    const float fitted = label->printedFontSize();
    if (fitted > 0.0f) label->setFontSize(static_cast<int>(fitted));
    label->setOverflow(ui::Overflow::ClampContent);
    _is_font_size_adjusted = true;
}

void DialogPhraseTyper::setText(const std::string& text) {
    ui::Label* label = typeTo.get();
    if (!label) return;
    try {
        const std::string shown = removeLonelyReplacementCharacters(text);
        if (!_is_font_size_adjusted && _current_phrase && !shown.empty()) fitLabel();
        label->setText(wrapString(shown));
    } catch (const std::exception& error) {
        engine::Log::error(std::string("[DialogPhraseTyper] ") + error.what());
    }
}

}  // namespace bw
