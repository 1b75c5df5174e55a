/*
 * Exercises a string type that either owns its characters or views someone else's. Owned texts are
 * pushed through vector growth at lengths around the inline capacity, a borrowed one is checked by
 * address, and move assignment is tried between the two forms.
 */
#include "platform/json/text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace bw::json {
namespace {

// Lengths on both sides of the inline capacity.
class TextLengthTest : public ::testing::TestWithParam<std::size_t> {};

// The index adds one or two digits, so a parameter of 20 tests lengths 21 and 22, and 21 tests 22
// and 23. The suffix also makes each text unique, which shows up any mix-up between elements.
TEST_P(TextLengthTest, AnOwnedTextKeepsItsCharactersThroughMoves) {
    std::string source(GetParam(), 'a');
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<char>('a' + i % 26);
    std::vector<Text> texts;
    // Growing the vector moves every text it holds.
    for (int i = 0; i < 40; ++i) texts.emplace_back(source + std::to_string(i));
    source.assign(source.size(), '-');
    for (int i = 0; i < 40; ++i) {
        std::string expected(GetParam(), 'a');
        for (std::size_t k = 0; k < expected.size(); ++k) expected[k] = static_cast<char>('a' + k % 26);
        EXPECT_EQ(texts[static_cast<std::size_t>(i)], expected + std::to_string(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, TextLengthTest, ::testing::Values(0u, 1u, 20u, 21u, 22u, 23u, 200u));

TEST(TextTest, ABorrowedTextViewsTheCharactersItWasGiven) {
    const std::string document = "the document's own text";
    const Text text = Text::borrowed(std::string_view(document).substr(4, 8));
    // Comparing addresses shows that nothing was copied. The document therefore has to outlive the
    // borrowed text.
    EXPECT_EQ(text.data(), document.data() + 4);
    EXPECT_EQ(text, "document");
}

TEST(TextTest, MovingLeavesTheSourceEmptyAndAssignmentReplacesTheTarget) {
    Text target(std::string(100, 'x'));
    Text source("short");
    target = std::move(source);
    EXPECT_EQ(target, "short");
    EXPECT_EQ(source.size(), 0u);  // NOLINT(bugprone-use-after-move): a moved-from text is empty
    // The reverse case: a target that owns nothing takes over an owned text of 50 characters.
    Text borrowedTarget = Text::borrowed("view");
    Text longSource(std::string(50, 'y'));
    borrowedTarget = std::move(longSource);
    EXPECT_EQ(borrowedTarget, std::string(50, 'y'));
}

}  // namespace
}  // namespace bw::json
