/*
 * Checks how tagged text is split into a plain string and styled spans, which hold begin and end
 * offsets into that string. A table of cases runs through parseMarkup, and pieces() turns the
 * offsets back into substrings so that a case can state the text it expects. The remaining tests
 * cover the two ways to print brackets literally: escaping text before it is parsed, and
 * plainMarkup, which reads no tags.
 */
#include "platform/ui/markup.h"

#include <gtest/gtest.h>

namespace bw::ui {
namespace {

using render::Color;

// The defaults describe an unstyled run, so a case names just the leading members it needs: {"a"}
// is plain text and {"b", kRed} a red run.
struct Piece {
    std::string text;
    std::optional<Color> color;
    bool ignoreTint = false;
    bool underline = false;
};

std::vector<Piece> pieces(const MarkupText& markup) {
    std::vector<Piece> result;
    for (const MarkupSpan& span : markup.spans) {
        // The end offset is exclusive: in "abc" the span from 1 to 2 yields "b".
        result.push_back(
            {markup.plain.substr(span.begin, span.end - span.begin), span.color, span.ignoreTint, span.underline});
    }
    return result;
}

struct MarkupCase {
    const char* text;
    const char* plain;
    std::vector<Piece> pieces;
};

class MarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTest, SplitsTextIntoStyledSpans) {
    const MarkupCase& expected = GetParam();
    const MarkupText markup = parseMarkup(expected.text);
    EXPECT_EQ(markup.plain, expected.plain);
    const std::vector<Piece> actual = pieces(markup);
    // The loop below indexes the expected pieces by the actual count, so a mismatch has to stop
    // the test here.
    ASSERT_EQ(actual.size(), expected.pieces.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].text, expected.pieces[i].text);
        EXPECT_EQ(actual[i].color, expected.pieces[i].color);
        EXPECT_EQ(actual[i].ignoreTint, expected.pieces[i].ignoreTint);
        EXPECT_EQ(actual[i].underline, expected.pieces[i].underline);
    }
}

const Color kRed = Color::fromBytes(255, 0, 0);
const Color kGreen = Color::fromBytes(0x6F, 0xA4, 0x0F);
const Color kBlue = Color::fromBytes(0, 0, 255);

// Colours nest: in "[FF0000]x[0000ff]y[-]z[-]w" the first [-] returns from blue to red and the
// second to no colour. A [-] with nothing to close disappears, eight digits add an alpha, and
// "[[]" prints one opening bracket. Anything that is not a complete known tag stays in the text as
// written.
INSTANTIATE_TEST_SUITE_P(
    Tags, MarkupTest,
    ::testing::Values(
        MarkupCase{"plain", "plain", {{"plain"}}}, MarkupCase{"", "", {}},
        MarkupCase{"a[ff0000]b[-]c", "abc", {{"a"}, {"b", kRed}, {"c"}}},
        MarkupCase{"[FF0000]x[0000ff]y[-]z[-]w", "xyzw", {{"x", kRed}, {"y", kBlue}, {"z", kRed}, {"w"}}},
        MarkupCase{"[c][6FA40F]150[-][/c]/100", "150/100", {{"150", kGreen, true}, {"/100"}}},
        MarkupCase{"[00000000] _ _", " _ _", {{" _ _", Color::fromBytes(0, 0, 0, 0)}}},
        MarkupCase{
            "read [u]the terms[/u].", "read the terms.", {{"read "}, {"the terms", std::nullopt, false, true}, {"."}}},
        MarkupCase{"[-]extra pop", "extra pop", {{"extra pop"}}},
        MarkupCase{"[ff00zz]no colour", "[ff00zz]no colour", {{"[ff00zz]no colour"}}},
        MarkupCase{"[b]unknown[/b] and [ff0000", "[b]unknown[/b] and [ff0000", {{"[b]unknown[/b] and [ff0000"}}},
        MarkupCase{"[12345]five digits", "[12345]five digits", {{"[12345]five digits"}}},
        MarkupCase{"[[]ff0000]x", "[ff0000]x", {{"[ff0000]x"}}},
        MarkupCase{"[00ff00]a[[]-]b", "a[-]b", {{"a[-]b", Color::fromBytes(0, 255, 0)}}}));

TEST(EscapeMarkup, EveryTagInTheTextIsPrintedAsItStands) {
    for (const char* text : {"[ff0000]red[-]", "[[]", "a[b]c[", "[c][u]x[/u][/c]", "no brackets"}) {
        SCOPED_TRACE(text);
        const MarkupText markup = parseMarkup(escapeMarkup(text));
        EXPECT_EQ(markup.plain, text);
        for (const MarkupSpan& span : markup.spans) EXPECT_FALSE(span.color.has_value());
    }
    // Escaped text placed inside a run must neither end the run nor split it, hence exactly one
    // span.
    const MarkupText inRun = parseMarkup("[0000ff]" + escapeMarkup("[ff0000]x") + "[-]");
    ASSERT_EQ(inRun.spans.size(), 1u);
    EXPECT_EQ(inRun.plain, "[ff0000]x");
    EXPECT_EQ(inRun.spans[0].color, Color::fromBytes(0, 0, 255)) << "the escaped text keeps the run's colour";
}

TEST(PlainMarkup, KeepsBracketsAsText) {
    const MarkupText markup = plainMarkup("[ff0000]red");
    EXPECT_EQ(markup.plain, "[ff0000]red");
    ASSERT_EQ(markup.spans.size(), 1u);
    EXPECT_FALSE(markup.spans[0].color.has_value());
}

}  // namespace
}  // namespace bw::ui
