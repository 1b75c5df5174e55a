/*
 * Covers text in several scripts from line breaking and UTF-8 decoding up to printed pixels. The
 * first tests exercise the layout functions alone; the later ones use the fixture's renderer,
 * asking its font library which glyphs are missing, measuring lines and counting inked pixels. Two
 * tests recreate the renderer with a fallback language that has no font, to see what remains when
 * fallback fails.
 */
#include "platform/render/text_layout.h"
#include "render_fixture.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace bw::test {

using namespace render;

namespace {

TEST(BreakLines, WrapsChineseAndJapaneseBetweenCharactersAndKoreanAtSpaces) {
    struct Case {
        const char* text;
        float maxWidth;
        std::vector<std::string> expected;
    };
    // The limits work out with 10 units per UTF-8 byte: a three-byte character takes 30, so 90
    // holds three of them and 60 holds two. "Съешь же" has 15 bytes and just fits 150. A Korean
    // word wider than the line is still split, as 한국어 is at 60.
    const std::array cases{
        Case{"日本語の文章", 90.0f, {"日本語", "の文章"}},
        Case{"每天登录即可", 60.0f, {"每天", "登录", "即可"}},
        // No line starts with a closing mark or a small kana, nor ends with an opening bracket.
        Case{"はい。いいえ", 60.0f, {"は", "い。", "いい", "え"}},
        Case{"ちょっと", 90.0f, {"ちょっ", "と"}},
        Case{"あ「いう」", 60.0f, {"あ", "「い", "う」"}},
        // Latin words next to ideographs break there, and at spaces as before.
        Case{"OK日本", 40.0f, {"OK", "日", "本"}},
        Case{"go 日本", 50.0f, {"go", "日", "本"}},
        Case{"한국어 문장", 100.0f, {"한국어", "문장"}},
        Case{"한국어", 60.0f, {"한국", "어"}},
        Case{"Съешь же ещё", 150.0f, {"Съешь же", "ещё"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lines(c.text, c.maxWidth), c.expected) << c.text;
}

TEST(BreakLines, BreakPointsNeedAWideCharacterOnOneSide) {
    // Positions are byte offsets: 日 starts at 2, 本 at 5, c at 8, the space at 9 and 한 at 10. The
    // start and the end of the text are no break points.
    const std::string_view text = "ab日本c 한국";
    EXPECT_FALSE(breaksBetween(text, 0));
    EXPECT_FALSE(breaksBetween(text, 1));   // a|b
    EXPECT_TRUE(breaksBetween(text, 2));    // b|日
    EXPECT_TRUE(breaksBetween(text, 5));    // 日|本
    EXPECT_TRUE(breaksBetween(text, 8));    // 本|c
    EXPECT_FALSE(breaksBetween(text, 9));   // c| (a space is a break point of its own)
    EXPECT_FALSE(breaksBetween(text, 13));  // 한|국
    EXPECT_FALSE(breaksBetween(text, text.size()));
}

TEST(DecodeUtf8, ReadsCodePointsAndReplacesMalformedBytes) {
    const std::string_view text = "A\xC3\xA9\xE6\x97\xA5\xF0\x9F\x99\x82\xFF\xE6\x97";
    std::vector<std::uint32_t> decoded;
    // decodeUtf8 moves pos past what it read, also on malformed input; the loop ends only because
    // of that.
    for (std::size_t pos = 0; pos < text.size();) decoded.push_back(decodeUtf8(text, pos));
    // The stray byte and both bytes of the cut-off sequence at the end each give one replacement
    // character.
    EXPECT_EQ(decoded, (std::vector<std::uint32_t>{'A', 0xE9, 0x65E5, 0x1F642, 0xFFFD, 0xFFFD, 0xFFFD}));
}

struct Sample {
    const char* language;
    const char* text;
};
constexpr std::array kSamples{
    Sample{"ja", "毎日のログインで報酬がもらえます。"}, Sample{"ko", "매일 접속하면 특별한 보상을 받습니다."},
    Sample{"zh_CN", "每天登录即可获得特别奖励。"},      Sample{"zh_TW", "每天登入即可獲得特別獎勵。"},
    Sample{"ru", "Соедините три одинаковых предмета."},
};

// Counts pixels that differ from the background at all, so the soft edges of glyphs count too.
int inkCount(const Image& frame, Rgba8 background) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) count += frame.at(x, y) == background ? 0 : 1;
    }
    return count;
}

TEST_F(RenderTest, EveryScriptPrintsWithoutMissingGlyphs) {
    FontLibrary& fonts = renderer().fonts();
    for (const Sample& sample : kSamples) {
        for (const FontFace face : {FontFace::Regular, FontFace::Bold}) {
            // Both faces are checked for glyphs, but only the regular one is drawn below.
            EXPECT_EQ(fonts.missingGlyphs(sample.text, face), 0u) << sample.language;
        }
        TextDraw text;
        text.text = sample.text;
        text.style = {FontFace::Regular, 14.0f};
        text.position = {4, 70};
        text.maxWidth = 190.0f;
        renderer().drawText(text);
        EXPECT_GT(inkCount(drawFrame(), kBackground), 150) << sample.language;
    }
    EXPECT_TRUE(loggedLines("[Render]").empty());
}

TEST_F(RenderTest, EveryShippedTranslationHasItsGlyphs) {
    const char* dataDir = std::getenv("BW_DATA_DIR");
    // Without the environment variable the path is relative to the working directory.
    const std::filesystem::path translations = std::filesystem::path(dataDir ? dataDir : "data") / "translations";
    FontLibrary& fonts = renderer().fonts();
    for (const char* language : {"de", "en", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh_CN", "zh_TW"}) {
        std::ifstream file(translations / (std::string(language) + ".json"));
        ASSERT_TRUE(file) << language;
        const std::string json{std::istreambuf_iterator<char>(file), {}};
        rapidjson::Document document;
        document.Parse(json.c_str(), json.size());
        // Malformed JSON leaves the document null, so this check catches it as well. It has to
        // stop the test, since reading the array from a value of another type is an error in
        // RapidJSON.
        ASSERT_TRUE(document.IsObject() && document.HasMember("values") && document["values"].IsArray()) << language;
        for (const auto& value : document["values"].GetArray()) {
            ASSERT_TRUE(value.IsString()) << language;
            EXPECT_EQ(fonts.missingGlyphs(value.GetString(), FontFace::Regular), 0u)
                << language << ": " << value.GetString();
        }
    }
}

TEST_F(RenderTest, LatinTextKeepsItsMetricsAndMixedLinesAddUp) {
    FontLibrary& fonts = renderer().fonts();
    const TextStyle style{FontFace::Regular, 20.0f};
    const Vec2 latin = fonts.measure("Bellwick", style);
    const Vec2 ideographs = fonts.measure("漢字", style);
    const Vec2 mixed = fonts.measure("Bellwick漢字", style);
    EXPECT_GT(ideographs.x, 30.0f);
    // A mixed line is as wide as its parts, give or take a pixel of rounding.
    EXPECT_NEAR(mixed.x, latin.x + ideographs.x, 1.0f);
    EXPECT_GE(mixed.y, latin.y);

    RendererOptions options;
    options.spriteRoot = spriteRoot();
    options.fonts.fallbackLanguages = {"qaa"};  // a private-use tag no font supports
    recreateRenderer(options);
    // Fetched anew because the fonts reference above belongs to the replaced renderer. Equal sizes
    // show that having fallback fonts doesn't alter purely Latin text.
    const Vec2 alone = renderer().fonts().measure("Bellwick", style);
    EXPECT_EQ(alone.x, latin.x);
    EXPECT_EQ(alone.y, latin.y);
}

TEST_F(RenderTest, AMixedLineIsPrintedAcrossItsWholeWidth) {
    TextDraw text;
    text.text = "Ab漢字かな";
    text.style = {FontFace::Regular, 24.0f};
    text.position = {10, 60};
    renderer().drawText(text);
    const Image frame = drawFrame();
    const float width = renderer().fonts().measure(text.text, text.style).x;
    const float latinWidth = renderer().fonts().measure("Ab", text.style).x;
    // Stays at -1 if nothing is printed, which fails the first check below.
    int rightmost = -1;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.at(x, y) != kBackground) rightmost = std::max(rightmost, x);
        }
    }
    // Ink must reach into the last quarter of the ideographs and kana. With a Latin part of 30 and
    // a full width of 130, the rightmost pixel has to lie beyond 10 + 30 + 75 = 115.
    EXPECT_GT(static_cast<float>(rightmost), 10.0f + latinWidth + 0.75f * (width - latinWidth));
    EXPECT_LE(static_cast<float>(rightmost), 10.0f + width + 1.0f);
}

TEST_F(RenderTest, AMissingFallbackFontIsLoggedOnceAndTextStillDraws) {
    RendererOptions options;
    options.spriteRoot = spriteRoot();
    options.clearColor = Color::fromBytes(kBackground.r, kBackground.g, kBackground.b);
    options.fonts.fallbackLanguages = {"qaa"};
    recreateRenderer(options);
    FontLibrary& fonts = renderer().fonts();
    EXPECT_EQ(fonts.missingGlyphs("Bellwick", FontFace::Regular), 0u);
    // Only the two ideographs are missing; the Latin letters are found in the main font.
    EXPECT_EQ(fonts.missingGlyphs("Ab漢字", FontFace::Regular), 2u);
    TextDraw text;
    text.text = "漢字 Bellwick";
    text.style = {FontFace::Regular, 16.0f};
    text.position = {10, 60};
    renderer().drawText(text);
    text.style.face = FontFace::Bold;
    renderer().drawText(text);
    // The Latin word alone has to supply this ink.
    EXPECT_GT(inkCount(drawFrame(), kBackground), 100);
    // Two lookups and two draws, in two faces, still leave a single log line.
    EXPECT_EQ(loggedLines("No font for qaa").size(), 1u);
}

}  // namespace
}  // namespace bw::test
