/*
 * Checks how CurrencyFormat turns an amount and a currency code into display text: the code
 * selects the symbol, its side and the number of decimals, and the constructor argument is the
 * decimal separator.
 */
#include <gtest/gtest.h>

#include "game/economy/wallet/currency_format.h"
#include "support/log_capture.h"

namespace bw {
namespace {

TEST(CurrencyFormatTest, SamplesOfTheDisplayRules) {
    struct Case {
        double amount;
        const char* code;
        const char* expected;
    };
    CurrencyFormat format(".");
    // Halves round to the even digit: 1234.5 yen becomes 1234 and 1235.5 becomes 1236, just as
    // 2.125 pounds becomes 2.12, while 2.1251 lies above the half and becomes 2.13. Whole amounts
    // show no decimals and 3.5 is not padded, yet 9.999 rounds up to 10.00 with both digits.
    for (const auto& [amount, code, expected] : std::vector<Case>{
             {4.99, "EUR", "€4.99"},
             {500, "HUF", "500Ft"},
             {1234.5, "JPY", "¥1234"},
             {1235.5, "JPY", "¥1236"},
             {5, "USD", "$5"},
             {4.99, "SEK", "4.99kr"},
             {99, "ISK", "99kr;"},
             {3.5, "LTL", "3.5Lt;"},
             {149, "RUB", "149pyб"},
             {12.34, "UAH", "12.34грн."},
             {20000.5, "VND", "20000₫"},
             {2.125, "GBP", "£2.12"},
             {2.135, "GBP", "£2.14"},
             {2.1251, "GBP", "£2.13"},
             {9.999, "CHF", "10.00Fr."},
             {7, "PEN", "7S/."},
             {1.5, "CLP", "$2"},
         }) {
        EXPECT_EQ(format.format(amount, code), expected) << amount << " " << code;
    }
}

TEST(CurrencyFormatTest, ACodeWithoutRuleShowsTheCodeAfterTheAmount) {
    CurrencyFormat format(".");
    // The code itself stands in for the symbol, and the decimals are kept as given.
    EXPECT_EQ(format.format(10.25, "XAF"), "10.25XAF");
    EXPECT_EQ(format.format(3, "XAF"), "3XAF");
}

TEST(CurrencyFormatTest, AMissingCodeIsLoggedAndShownAsDollars) {
    test::LogCapture log;
    CurrencyFormat format(".");
    EXPECT_EQ(format.format(1.99, std::nullopt), "$1.99");
    EXPECT_TRUE(log.contains("Missing curreny code. Price:1.99"));
    EXPECT_EQ(format.format(2, ""), "$2");
}

TEST(CurrencyFormatTest, TheCultureGivesTheDecimalSeparator) {
    CurrencyFormat format(",");
    EXPECT_EQ(format.format(4.99, "EUR"), "€4,99");
    // Yen has no decimals, so the separator does not appear; the half is still rounded to the even
    // 1234.
    EXPECT_EQ(format.format(1234.5, "JPY"), "¥1234");
}

}  // namespace
}  // namespace bw
