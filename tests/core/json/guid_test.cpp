/*
 * Checks that five spellings of one GUID parse to the same value, that malformed text gives
 * std::nullopt, and that raw bytes print as lower-case hyphenated text. The two parameterised
 * suites push each text through Guid::parse. The last test starts from bytes instead, so printing
 * is checked without the parser.
 */
#include "core/json/guid.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace bw {
namespace {

constexpr const char* kCanonical = "0f8fad5b-d9cb-469f-a165-70867728950e";

class GuidFormTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GuidFormTest, AcceptedFormsReadAsTheSameGuid) {
    const auto guid = Guid::parse(GetParam());
    // Stops on a failed parse, because the next line dereferences the optional.
    ASSERT_TRUE(guid) << GetParam();
    EXPECT_EQ(guid->toString(), kCanonical);
}

INSTANTIATE_TEST_SUITE_P(Forms, GuidFormTest,
                         ::testing::Values("0f8fad5b-d9cb-469f-a165-70867728950e",
                                           "0F8FAD5B-D9CB-469F-A165-70867728950E", "0f8fad5bd9cb469fa16570867728950e",
                                           "{0f8fad5b-d9cb-469f-a165-70867728950e}",
                                           "(0f8fad5b-d9cb-469f-a165-70867728950e)"));

class GuidRejectTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GuidRejectTest, OtherTextGivesNoGuid) {
    EXPECT_EQ(Guid::parse(GetParam()), std::nullopt) << GetParam();
}

// Some entries keep a valid length so that length alone cannot reject them: the fourth has 36
// characters with misplaced hyphens, and the last has 32 with a final g.
INSTANTIATE_TEST_SUITE_P(
    Malformed, GuidRejectTest,
    ::testing::Values("", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950e0",
                      "0f8fad5bd9cb-469f-a165-70867728950e-", "0f8fad5b-d9cb-469f-a165-7086772895 e",
                      "g f8fad5b-d9cb-469f-a165-70867728950e", "{0f8fad5b-d9cb-469f-a165-70867728950e)",
                      " 0f8fad5b-d9cb-469f-a165-70867728950e", "0f8fad5bd9cb469fa16570867728950g"));

TEST(GuidTest, TextHasThirtySixLowerCaseCharacters) {
    Guid guid;
    // Bytes run from a0 to af, so the text proves storage order; a byte-swapped first group would
    // print a3a2a1a0.
    for (std::size_t i = 0; i < guid.bytes.size(); ++i) guid.bytes[i] = static_cast<std::uint8_t>(0xa0 + i);
    EXPECT_EQ(guid.toString(), "a0a1a2a3-a4a5-a6a7-a8a9-aaabacadaeaf");
    EXPECT_EQ(Guid::empty().toString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid::empty().isEmpty());
    EXPECT_FALSE(guid.isEmpty());
}

}  // namespace
}  // namespace bw
