/*
 * Turns a dialogue phrase with inline marks into coloured parts that can be revealed letter by
 * letter. readPhrase() scans the text once, filling the parts, the pauses and the per-letter wait
 * flags, all indexed by the same count of visible letters. The getters then only look up that data
 * for a given count, so they can be called in any order.
 */
#include "screens/story/dialogues/dialog_phrase_parser.h"

#include "game/story/dialogs/ser_dialog.h"
#include "platform/ui/markup.h"

namespace bw {
namespace {

constexpr std::string_view kNamePlaceholder = "{name}";
constexpr std::string_view kDogPlaceholder = "{dog}";

// The byte length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t letterSize(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string_view letterAt(std::string_view text, std::size_t i) {
    return text.substr(i, letterSize(static_cast<unsigned char>(text[i])));
}

bool isWhiteSpace(std::string_view letter) {
    if (letter.size() == 1) return letter[0] == ' ' || (letter[0] >= '\t' && letter[0] <= '\r');
    return letter == "\u00a0" || letter == "\u3000";
}

}  // namespace

// Takes the translation and the names as they are at this moment; later changes to either do not
// reach the parsed phrase.
MDialogPhraseParser::MDialogPhraseParser(const SerDialogPhrase& phrase, Mode mode)
    : MDialogPhraseParser(phrase.getTranslatedText(), mode, DialogNames::current()) {}

MDialogPhraseParser::MDialogPhraseParser(std::string_view text, Mode mode, const DialogNames& names) : mode_(mode) {
    readPhrase(text, names);
}

// The index is used unchecked; readPhrase() passes 0 to 9 only.
void MDialogPhraseParser::startPart(int colorIndex) {
    currentColor_ = colorIndex;
    current_ = PhrasePart{};
    current_.min = length_;
    const std::string color(_colors[static_cast<std::size_t>(colorIndex)]);
    if (mode_ == Mode::BracketTags) {
        current_.prefix = "[" + color + "]";
        current_.suffix = "[-]";
    } else {
        current_.prefix = "<color=#" + color + ">";
        current_.suffix = "</color>";
    }
}

void MDialogPhraseParser::closePart() {
    current_.max = length_;
    // Parts without letters are dropped, so adjacent colour marks leave no empty tags behind.
    if (!current_.text.empty()) parts_.push_back(std::move(current_));
    current_ = PhrasePart{};
}

void MDialogPhraseParser::addLetter(std::string_view letter, bool escape) {
    if (escape && mode_ == Mode::BracketTags) {
        current_.text += ui::escapeMarkup(letter);
    } else {
        current_.text += letter;
    }
    // Byte offset after any escaping, so cutting here never splits a multi-byte letter or an
    // escape sequence.
    current_.letterEnds.push_back(current_.text.size());
    waitLetter_.push_back(!isWhiteSpace(letter));
    ++length_;
}

void MDialogPhraseParser::addPlainLetters(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view letter = letterAt(text, i);
        addLetter(letter, true);
        i += letter.size();
    }
}

void MDialogPhraseParser::readPhrase(std::string_view text, const DialogNames& names) {
    length_ = 0;
    parts_.clear();
    pauses_.clear();
    // Entry 0 stands for "no letter shown yet", which makes entry n describe the n-th letter.
    waitLetter_.assign(1, false);
    startPart(0);
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kNamePlaceholder)) {
            addPlainLetters(names.playerName);
            i += kNamePlaceholder.size();
        } else if (rest.starts_with(kDogPlaceholder)) {
            addPlainLetters(names.dogName);
            i += kDogPlaceholder.size();
        } else if (rest.starts_with("**")) {
            closePart();
            startPart(0);
            i += 2;
        } else if (rest.size() >= 3 && rest[0] == '*' && rest[2] == '*') {
            closePart();
            // "*3*" selects colour 3, while a non-digit as in "*a*" falls back to colour 0.
            startPart(rest[1] >= '0' && rest[1] <= '9' ? rest[1] - '0' : 0);
            i += 3;
        } else if (rest[0] == '|') {
            // Keyed by the letter that follows, and repeated bars add up: "a||b" gives a pause of
            // 2 at length 2.
            ++pauses_[length_ + 1];
            if (mode_ == Mode::RichTextTags) {
                const int color = currentColor_;
                closePart();
                // The visible marker has equal min and max, so it takes no letter position and
                // both modes keep the same counts. The 7 is the byte length of "(pause)".
                parts_.push_back(PhrasePart{"<color=grey>", "(pause)", "</color>", length_, length_, {7}});
                startPart(color);
            }
            ++i;
        } else {
            const std::string_view letter = letterAt(text, i);
            addLetter(letter, false);
            i += letter.size();
        }
    }
    closePart();
}

// For "ab*1*cd" the parts span 0 to 2 and 2 to 4. A visible length of 3 gives "ab" whole and then
// one letter, "c", with its tags closed; later parts are left out.
std::string MDialogPhraseParser::getFormattedPhrase(int visible_length) const {
    std::string result;
    for (const PhrasePart& part : parts_) {
        if (part.max <= visible_length) {
            result += part.prefix + part.text + part.suffix;
            continue;
        }
        const int shown = visible_length - part.min;
        if (shown > 0) {
            result += part.prefix;
            result.append(part.text, 0, part.letterEnds[static_cast<std::size_t>(shown - 1)]);
            result += part.suffix;
        } else {
            result += part.prefix + part.suffix;
        }
        break;
    }
    return result;
}

int MDialogPhraseParser::getWaitLetter(int length_p) const {
    // Lengths outside the phrase answer 0, the same as white space.
    if (length_p < 0 || static_cast<std::size_t>(length_p) >= waitLetter_.size()) return 0;
    return waitLetter_[static_cast<std::size_t>(length_p)] ? 1 : 0;
}

int MDialogPhraseParser::getPause(int length_p) const {
    const auto found = pauses_.find(length_p);
    return found == pauses_.end() ? 0 : found->second;
}

}  // namespace bw
