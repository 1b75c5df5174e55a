/*
 * Checks how dialogues and their speakers are written to JSON and read back: which fields survive,
 * which keys are left out when empty, and what becomes of repeated ids and incomplete entries.
 * Most expectations compare whole objects, so a field added to these types is covered only if the
 * test also fills it.
 */
#include <gtest/gtest.h>

#include "core/json/json_object.h"
#include "game/story/dialogs/ser_all_dialogs.h"

namespace bw {
namespace {

SerAllDialogs read(const char* json) {
    return JSONObject::read<SerAllDialogs>(JSONObject::createFromString(json));
}

TEST(SerAllDialogsTest, ARoundTripKeepsEveryFieldAndFlattensLineBreaks) {
    SerDialogPhrase phrase;
    // Holds a lone line break and a run of three characters, \r\n\t. Each becomes a single space,
    // which gives "Two lines, a tab".
    phrase.text = "Two\nlines,\r\n\ta tab";
    phrase.taskId = 4;
    phrase.hero = "Granny";
    phrase.heroEmoji = "happy";
    phrase.heroBackground = "porch";
    phrase.heroPosition = HeroPosition::Right;
    SerTaskAction wave;
    wave.type = TaskActionType::HeroAction;
    wave.valString2 = "Granny";
    wave.valString3 = "wave";
    phrase.actions.push_back(wave);
    SerDialogPhrase silent;
    silent.text = "...";
    SerDialog dialog;
    dialog.id = "d_porch";
    dialog.phrases = {phrase, silent};
    SerDialogHero granny;
    granny.id = "Granny";
    granny.heroName = "Granny";
    granny.defaultImage = "portraits/granny_default";
    granny.emojiImages = {{"happy", "portraits/granny_happy"}};
    granny.backgroundImages = {{"porch", "backgrounds/porch"}};
    granny.backgroundTypes = {{"porch", static_cast<std::int32_t>(DialogBackgroundType::FullScreen)}};
    SerAllDialogs all;
    all.setDialog(dialog);
    all.setHero(granny);

    // Goes through text and not only through the object tree, so escaping and parsing are part of
    // the round trip.
    const SerAllDialogs back = JSONObject::read<SerAllDialogs>(JSONObject::createFromString(all.toJSON().ToString()));
    ASSERT_EQ(back.dialogs().size(), 1u);
    SerDialog expected = dialog;
    expected.phrases[0].text = "Two lines, a tab";
    EXPECT_EQ(back.dialogs()[0], expected);
    ASSERT_EQ(back.heroes().size(), 1u);
    EXPECT_EQ(back.heroes()[0], granny);

    const std::string written = silent.toJSON().ToString();
    // The quotes belong to the searched key; without them "h" would also be found inside other
    // keys or in plain text.
    for (const char* key : {"\"ti\"", "\"h\"", "\"hp\"", "\"a\""})
        EXPECT_EQ(written.find(key), std::string::npos) << key << " in " << written;
    EXPECT_EQ(SerDialogHero().toJSON().ToString().find("\"b\""), std::string::npos) << "empty tables stay out";
}

TEST(SerAllDialogsTest, TheSpeakersLookIsReadOnlyWithTheSpeaker) {
    // The first phrase has an emotion, a background and a position but no "h", so all three are
    // ignored and the position falls back to Left, although 1 means Right. The second phrase names
    // its speaker, and the same values count.
    const SerAllDialogs all = read(R"({"d": [{"i": "d", "p": [{"t": "a", "he": "happy", "hb": "porch", "hp": 1},
                                                              {"t": "b", "h": "Hero", "he": "happy", "hp": 1}]}]})");
    const SerDialog* dialog = all.getDialog("d");
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->phrases.size(), 2u);
    const SerDialogPhrase& noSpeaker = dialog->phrases[0];
    EXPECT_EQ(noSpeaker.hero, std::nullopt);
    EXPECT_EQ(noSpeaker.heroEmoji, std::nullopt);
    EXPECT_EQ(noSpeaker.heroBackground, std::nullopt);
    EXPECT_EQ(noSpeaker.heroPosition, HeroPosition::Left);
    EXPECT_EQ(dialog->phrases[1].heroEmoji, "happy");
    EXPECT_EQ(dialog->phrases[1].heroPosition, HeroPosition::Right);
}

TEST(SerAllDialogsTest, ARepeatedIdKeepsTheLaterEntryInTheFirstPlace) {
    // The second "a" replaces the first one's content but keeps its place ahead of "b", and the
    // phrases are not merged. The pairs in "e" follow the same rule, so "x" ends as "2", while the
    // pair with a single element is dropped.
    const SerAllDialogs all =
        read(R"({"d": [{"i": "a", "p": [{"t": "old"}]}, {"i": "b"}, {"i": "a", "p": [{"t": "new"}]}],
                                       "h": [{"i": "Hero", "n": "Old", "e": [["x", "1"], ["x", "2"], ["short"]]},
                                             {"i": "Hero", "n": "Alice", "e": [["x", "1"], ["x", "2"], ["short"]]}]})");
    ASSERT_EQ(all.dialogs().size(), 2u);
    EXPECT_EQ(all.dialogs()[0].id, "a");
    ASSERT_EQ(all.dialogs()[0].phrases.size(), 1u);
    EXPECT_EQ(all.dialogs()[0].phrases[0].text, "new");
    // An entry without phrases is still a dialogue, unlike an unknown id, which gives null.
    EXPECT_TRUE(all.getDialog("b")->phrases.empty());
    EXPECT_EQ(all.getDialog("c"), nullptr);
    ASSERT_EQ(all.heroes().size(), 1u);
    EXPECT_EQ(all.getHero("Hero")->heroName, "Alice");
    EXPECT_EQ(all.getHero("Hero")->emojiImages, (std::map<std::string, std::string>{{"x", "2"}}));
}

}  // namespace
}  // namespace bw
