/*
 * Checks how Guid values are made, written, parsed and compared. Most tests pass through text:
 * toString gives one canonical form, while parse accepts several spellings and returns an empty
 * optional for the rest. Two parameterized suites list the accepted and the refused spellings, and
 * the other tests tie the text and the ordering to the octets.
 */
#include "platform/crypto/guid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <unordered_set>

namespace bw::crypto {
namespace {

// In canonical form, so the accepted spellings below can be compared with toString() directly.
constexpr std::string_view kSample = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(Guid, DefaultIsTheAllZeroGuid) {
    const Guid empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.toString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Guid::parse(empty.toString()), empty);
}

TEST(Guid, NewGuidsAreRandomVersionFourInLowerCaseHyphenatedForm) {
    // The fixed 4 is the version digit. The digit after the next hyphen is one of 8, 9, a or b,
    // because its top two bits are the variant, 10.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::unordered_set<Guid> seen;
    std::set<std::string> texts;
    constexpr int kCount = 10000;
    for (int i = 0; i < kCount; ++i) {
        const Guid guid = Guid::newGuid();
        const std::string text = guid.toString();
        ASSERT_TRUE(std::regex_match(text, form)) << text;
        EXPECT_EQ(Guid::parse(text), guid);
        seen.insert(guid);
        texts.insert(text);
    }
    // A repeat among 10000 values with 122 random bits each is too unlikely to matter, so a
    // smaller set points to a broken generator, comparison or hash.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kCount));
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(kCount));
}

TEST(Guid, TextFollowsTheOctetOrder) {
    Guid::Octets octets{};
    // Octet i becomes 0x11 times i: 0x00, 0x11, 0x22 and so on up to 0xff. Each octet differs, so
    // a swapped pair would show in the text.
    for (std::size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<std::uint8_t>(0x10 * (i % 16) + i);
    EXPECT_EQ(Guid(octets).toString(), "00112233-4455-6677-8899-aabbccddeeff");
}

class GuidAcceptedForms : public ::testing::TestWithParam<std::string> {};

TEST_P(GuidAcceptedForms, ParseToTheSameGuid) {
    const auto parsed = Guid::parse(GetParam());
    ASSERT_TRUE(parsed.has_value()) << GetParam();
    EXPECT_EQ(parsed->toString(), kSample);
}

// Upper case, missing hyphens, braces, parentheses and surrounding blanks are accepted, and each
// spelling comes back out in the canonical form.
INSTANTIATE_TEST_SUITE_P(Forms, GuidAcceptedForms,
                         ::testing::Values("0f8fad5b-d9cb-469f-a165-70867728950e",
                                           "0F8FAD5B-D9CB-469F-A165-70867728950E", "0f8fad5bd9cb469fa16570867728950e",
                                           "{0f8fad5b-d9cb-469f-a165-70867728950e}",
                                           "(0f8fad5b-d9cb-469f-a165-70867728950e)",
                                           "  0f8fad5b-d9cb-469f-a165-70867728950e\n"));

class GuidRejectedTexts : public ::testing::TestWithParam<std::string> {};

TEST_P(GuidRejectedTexts, GiveNoValue) {
    EXPECT_FALSE(Guid::parse(GetParam()).has_value()) << GetParam();
}

// Refused are 31 or 33 digits, other separators, a hyphen out of place or among the digits, a
// letter beyond f and brackets that do not match. Braces around a text without hyphens are refused
// too, though each of the two is accepted on its own.
INSTANTIATE_TEST_SUITE_P(
    Malformed, GuidRejectedTexts,
    ::testing::Values("", "   ", "not a guid", "0f8fad5b-d9cb-469f-a165-70867728950",
                      "0f8fad5b-d9cb-469f-a165-70867728950e0", "0f8fad5b_d9cb_469f_a165_70867728950e",
                      "0f8fad5bd-9cb-469f-a165-70867728950e", "0f8fad5g-d9cb-469f-a165-70867728950e",
                      "{0f8fad5b-d9cb-469f-a165-70867728950e)", "{0f8fad5bd9cb469fa16570867728950e}",
                      "0f8fad5b-d9cb-469f-a165-7086772895-e", "0f8fad5b d9cb 469f a165 70867728950e"));

TEST(Guid, OrderingAndEqualityFollowTheOctets) {
    // The two differ in the last and the first octet. The order is decided by the first, 0x00
    // against 0x10, although the last octet of low is the larger one.
    const Guid low = *Guid::parse("00000000-0000-0000-0000-000000000001");
    const Guid high = *Guid::parse("10000000-0000-0000-0000-000000000000");
    EXPECT_LT(low, high);
    EXPECT_NE(low, high);
    EXPECT_FALSE(low.isEmpty());
}

}  // namespace
}  // namespace bw::crypto
