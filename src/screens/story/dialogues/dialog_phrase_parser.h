#pragma once

#include "game/story/dialogues/dialog_names.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

class SerDialogPhrase;

// One phrase's markup: "{name}" and "{dog}" stand for the player's and the dog's names, "*d*" (d a digit) starts a
// run in colour d (another middle character: colour 0), "**" goes back to colour 0 and "|" pauses the typing
// before the next letter. The phrase renders whole or cut after any number of visible letters, every visible run
// in its own colour tags. Inserted names are plain letters of the run they stand in: their stars and bars are
// letters and their label tags are escaped.
class MDialogPhraseParser {
public:
    enum class Mode { BracketTags = 0, RichTextTags = 1 };

    // A coloured run. `text` holds its rendered letters; `min` letters come before it and `max` letters up to and
    // including its last one.
    struct PhrasePart {
        std::string prefix;
        std::string text;
        std::string suffix;
        int min = 0;
        int max = 0;
        // Where each letter of `text` ends.
        std::vector<std::size_t> letterEnds;
    };

    static constexpr std::array<std::string_view, 11> _colors = {
        "667685", "098200", "003d82", "820600", "590082", "000000", "000000", "000000", "000000", "000000", "000000"};

    // Parses the phrase's translated text with the current player's names.
    MDialogPhraseParser(const SerDialogPhrase& phrase, Mode mode);
    // Parses a raw text (the dialogue editor's phrases, tests).
    MDialogPhraseParser(std::string_view text, Mode mode, const DialogNames& names);

    // The runs of the first `visible_length` letters.
    std::string getFormattedPhrase(int visible_length) const;
    std::string getFullPhrase() const { return getFormattedPhrase(length_); }

    int getLength() const { return length_; }
    // 1 when letter `length_p` (1-based) takes typing time; 0 for white space and past the end.
    int getWaitLetter(int length_p) const;
    // The pauses before letter `length_p`.
    int getPause(int length_p) const;
    const std::vector<PhrasePart>& parts() const { return parts_; }

private:
    void readPhrase(std::string_view text, const DialogNames& names);
    void startPart(int colorIndex);
    void closePart();
    void addLetter(std::string_view letter, bool escape);
    void addPlainLetters(std::string_view text);

    Mode mode_;
    int length_ = 0;
    int currentColor_ = 0;
    PhrasePart current_;
    std::vector<PhrasePart> parts_;
    std::vector<bool> waitLetter_;
    std::map<int, int> pauses_;
};

}  // namespace bw
