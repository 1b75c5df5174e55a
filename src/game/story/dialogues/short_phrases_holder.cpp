/*
 * Keeps lists of short remarks by key and turns a random one into a dialogue. A caller gets a list
 * from the holder with getDialogs and then asks it for a dialogue; the remark is translated first
 * and then cut at its slashes into phrases. The lists are filled once, in the constructor.
 */
#include "game/story/dialogues/short_phrases_holder.h"

#include "core/translation/translation.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <utility>

namespace bw {
namespace {

// Strips blanks only, not tabs or line feeds. The result is a view into the caller's text, and a
// text of blanks alone becomes empty.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<SerDialog> ShortPhraseList::getDialog() const {
    // An empty list has no index to pick, so it yields no dialogue.
    if (list.empty()) return std::nullopt;
    const int pick = engine::Engine::current().random().range(0, static_cast<int>(list.size()));
    // The whole remark is the translation key, slashes included, so a translation may split into a
    // different number of phrases than the source text.
    const std::string remark = Translation::_(list[static_cast<std::size_t>(pick)]);
    SerDialog dialog;
    // The view points into remark, which therefore has to live until the loop is done.
    std::string_view rest = remark;
    while (true) {
        const std::size_t slash = rest.find('/');
        SerDialogPhrase phrase;
        phrase.text = std::string(trimmed(rest.substr(0, slash)));
        // Marks the text as final, so that getTranslatedText does not look the cut piece up as a
        // key.
        phrase.isTranslated = true;
        dialog.phrases.push_back(std::move(phrase));
        // Has to come before the cut: npos + 1 wraps around to 0, so nothing would be removed and
        // the loop would never end.
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return dialog;
}

// Built on the first call; C++ guarantees that this happens once, even when threads race for it.
ShortPhrasesHolder& ShortPhrasesHolder::Instance() {
    static ShortPhrasesHolder holder;  // Cache of constant data: the remark lists built from the texts below.
    return holder;
}

// A missing key is logged, while an unknown key quietly gives null, so callers must check the
// result in both cases.
const ShortPhraseList* ShortPhrasesHolder::getDialogs(const std::optional<std::string>& key) const {
    if (!key) {
        engine::Log::warning("Trying to access dialog with NULL id");
        return nullptr;
    }
    const auto found = dialogs_.find(*key);
    return found == dialogs_.end() ? nullptr : &found->second;
}

// Creates the entry when the key is new; a second call with the same key replaces its texts
// instead of adding to them.
void ShortPhrasesHolder::addList(std::string key, std::vector<std::string> texts) {
    dialogs_[std::move(key)].list = std::move(texts);
}

ShortPhrasesHolder::ShortPhrasesHolder() {
    const auto texts = [](std::initializer_list<std::string_view> remarks) {
        std::vector<std::string> list;
        for (const std::string_view remark : remarks) list.emplace_back(_(remark));
        return list;
    };
    // A slash always separates phrases here, so no remark can show one as a character of its text.
    addList("hero_welcome_day1",
            texts({"I remember my first summer here./ It was great!", "Have a nice day.", "Welcome to Bellwick!",
                   "The garden waits for us./Let's get to work!", "What a sunny morning!"}));
    // Nothing here fills in {name}: the placeholder is still in the phrase that getDialog returns.
    addList("hero_welcome",
            texts({"Nice to see you again, {name}!", "I was looking for you, {name}!/We should repair a lot of things!",
                   "You are back!", "Good to see you, {name}.", "Granny baked a pie today.",
                   "The town looks better every day.", "Ready for a new task?", "Hello again!", "I missed you, {name}!",
                   "So much to do today!", "There you are, {name}!/Let's go!"}));
    // From this list to the last, no text holds a slash, so each remark makes a dialogue of one
    // phrase unless its translation brings a slash in.
    addList("hero_watering", texts({"Grow, little ones!", "A little water for you.", "The flowers look thirsty.",
                                    "Watering is my favourite job.", "Drink up!"}));
    addList("hero_play_tablet",
            texts({"Just one more level!", "I'm almost at the top score.", "This game is so hard!",
                   "Look, a new record!", "I'll stop in a minute.", "My battery is low.", "Who sent me this?"}));
    addList("hero_make_selfie", texts({"Say cheese!", "This view is perfect.", "One more photo!", "I look great today.",
                                       "Everyone, smile!", "My friends will love this.", "The light is just right."}));
    addList("hero_bushes_trees", texts({"This tree is older than Grandpa!", "Such a green bush.",
                                        "I love the shade here.", "Listen to the leaves."}));
    addList("hero_flowers",
            texts({"What a lovely smell!", "Roses are my favourite.", "So many colours!", "I'll pick one for Granny.",
                   "The bees like them too.", "They opened this morning.", "Beautiful!"}));
    addList("hero_book", texts({"Just one more chapter.", "What a story!", "I can't put it down.", "Who wrote this?",
                                "I love a quiet read."}));
    addList("hero_fountains", texts({"The water sparkles!", "I'll make a wish.", "So cool and fresh!"}));
    addList("hero_bench", texts({"I need a minute of rest!", "What a comfy bench.", "My feet hurt a little.",
                                 "Let's sit for a while."}));
    addList("hero_phoning",
            texts({"Hi, Mom!", "I'll call you back.", "Guess where I am!", "The line is so bad here."}));
    addList("hero_sofas", texts({"So soft!", "I could sleep here.", "Just five more minutes.", "This sofa is perfect.",
                                 "Time for a break.", "Don't wake me up!"}));
    addList("hero_photos", texts({"Look how young Granny was!", "That's Grandpa fishing!", "Such old photos.",
                                  "I remember this day.", "We should take a new one."}));
    addList("hero_clocks", texts({"Is it that late?", "Tick-tock!", "I'm never on time.", "Time flies here.",
                                  "This clock is very old.", "Still ticking!"}));
    addList("hero_table", texts({"Tea time!", "Who left these crumbs?", "Let's have lunch.", "The table is set.",
                                 "Something smells good!"}));
}

}  // namespace bw
