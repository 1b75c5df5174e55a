#include "platform/crypto/base64.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace bw::crypto {
namespace {

struct Base64Vector {
    std::string plain;
    std::string encoded;
};

void PrintTo(const Base64Vector& vector, std::ostream* out) {
    *out << '"' << vector.encoded << '"';
}

class Base64Vectors : public ::testing::TestWithParam<Base64Vector> {};

TEST_P(Base64Vectors, EncodesAndDecodes) {
    const auto& [plain, encoded] = GetParam();
    EXPECT_EQ(base64Encode(asBytes(plain)), encoded);
    const auto decoded = base64Decode(encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(toText(*decoded), plain);
}

// RFC 4648 section 10, plus bytes that use "+" and "/" and a zero byte.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Vectors,
                         ::testing::Values(Base64Vector{"", ""}, Base64Vector{"f", "Zg=="}, Base64Vector{"fo", "Zm8="},
                                           Base64Vector{"foo", "Zm9v"}, Base64Vector{"foob", "Zm9vYg=="},
                                           Base64Vector{"fooba", "Zm9vYmE="}, Base64Vector{"foobar", "Zm9vYmFy"},
                                           Base64Vector{"\xfb\xff\xbf", "+/+/"},
                                           Base64Vector{std::string("a\0b", 3), "YQBi"}));

TEST(Base64, EveryByteValueRoundTrips) {
    Bytes all(256);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i);
    const std::string text = base64Encode(all);
    EXPECT_EQ(text.size(), 344u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(base64Decode(text), all);
}

TEST(Base64, DecodingSkipsLineBreaksAndBlanks) {
    EXPECT_EQ(base64Decode("Zm9v\nYmFy\r\n"), Bytes(asBytes("foobar").begin(), asBytes("foobar").end()));
    EXPECT_EQ(base64Decode(" Zm9v YmE=\t"), Bytes(asBytes("fooba").begin(), asBytes("fooba").end()));
}

class Base64Garbage : public ::testing::TestWithParam<std::string> {};

TEST_P(Base64Garbage, GivesNoValue) {
    EXPECT_FALSE(base64Decode(GetParam()).has_value()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Malformed, Base64Garbage,
                         ::testing::Values("Zm9", "Zg", "Zg=", "Z===", "====", "=", "Zm9vYg===", "Zm=v", "Zg==Zm9v",
                                           "Zm9v!mFy", "Zm9v-_==", "Zm9v\x80mFy", std::string("Zm\0v", 4), "-",
                                           "not base64 at all"));

}  // namespace
}  // namespace bw::crypto
