/*
 * Turns a price amount and a currency code into display text. format writes the amount as plain
 * decimal digits, rounds those digits as text, and joins sign, whole part, separator, fraction and
 * symbol by the currency's rule. Working on the digits instead of the double means that a price is
 * rounded as it reads, untouched by binary fractions. The rules start from a built-in table that
 * ruleOf extends for codes it lacks, so formatting can change the object.
 */
#include "game/economy/wallet/currency_format.h"

#include <charconv>
#include <locale>

#include "platform/engine/log.h"

namespace bw {

namespace {

// Code: symbol, symbol before the amount, with decimals.
std::map<std::string, CurrencyFormat::Rule, std::less<>> displayRules() {
    // The last flag sets the rounding: true keeps at most two decimals, false rounds to a whole
    // number, so 1200.4 in JPY shows as ¥1200. Codes are matched exactly, in upper case.
    return {
        {"USD", {"$", true, true}},     {"SGD", {"S$", true, true}},   {"RON", {"LEU", false, true}},
        {"EUR", {"€", true, true}},     {"TRY", {"₺", true, true}},    {"SEK", {"kr", false, true}},
        {"ZAR", {"R", true, true}},     {"BHD", {"BD", true, true}},   {"HKD", {"HK$", true, true}},
        {"CHF", {"Fr.", false, true}},  {"NIO", {"C$", true, true}},   {"JPY", {"¥", true, false}},
        {"ISK", {"kr;", false, true}},  {"TWD", {"NT$", true, true}},  {"NZD", {"NZ$", true, true}},
        {"CZK", {"Kč", true, true}},    {"AUD", {"A$", true, true}},   {"THB", {"฿", true, true}},
        {"BOB", {"Bs", true, true}},    {"BRL", {"B$", true, true}},   {"MXN", {"Mex$", true, true}},
        {"ILS", {"₪", true, true}},     {"JOD", {"JD", false, true}},  {"HNL", {"L", true, true}},
        {"MOP", {"MOP$", true, true}},  {"COP", {"$", true, true}},    {"UYU", {"$U", true, true}},
        {"CRC", {"₡", true, true}},     {"DKK", {"kr", false, true}},  {"QAR", {"QR", false, true}},
        {"PYG", {"₲", true, false}},    {"EGP", {"E£", true, true}},   {"CAD", {"C$", true, true}},
        {"LVL", {"Ls", true, true}},    {"INR", {"₹", true, true}},    {"LTL", {"Lt;", false, true}},
        {"KRW", {"₩", true, false}},    {"GTQ", {"Q", true, true}},    {"AED", {"AED", false, true}},
        {"VEF", {"Bs.F.", true, true}}, {"SAR", {"SR", false, true}},  {"NOK", {"kr", false, true}},
        {"UAH", {"грн.", false, true}}, {"DOP", {"RD$", true, true}},  {"CNY", {"¥", true, true}},
        {"BGN", {"lev", false, true}},  {"ARS", {"$", true, true}},    {"PLN", {"zł", false, true}},
        {"GBP", {"£", true, true}},     {"PEN", {"S/.", false, true}}, {"PHP", {"PhP", false, true}},
        {"VND", {"₫", false, false}},   {"RUB", {"pyб", false, true}}, {"RSD", {"RSD", false, true}},
        {"HUF", {"Ft", false, false}},  {"MYR", {"RM", true, true}},   {"CLP", {"$", true, false}},
        {"HRK", {"kn", false, true}},   {"IDR", {"Rp", true, true}},
    };
}

std::string deviceDecimalSeparator() {
    // std::locale throws when the environment names a locale the library does not have. The point
    // is used then, so that building the formatter does not fail over a device setting.
    try {
        return std::string(1, std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point());
    } catch (const std::exception&) {
        return ".";
    }
}

// The shortest text that reads back as the amount, without an exponent.
std::string shortestDecimal(double amount) {
    // In fixed notation the longest finite doubles take well under 400 characters (309 digits for
    // the largest, a little over 320 decimals for the tiniest), so the result's error code is not
    // consulted. to_chars writes no terminating zero, hence the end taken from written.ptr.
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    return std::string(buffer, written.ptr);
}

// Adds one unit in the last place of a digit string; answers the carried string.
std::string incremented(std::string digits) {
    // Walks from the last digit: a 9 becomes 0 and passes the carry on, any other digit takes it
    // and ends the walk. 1299 becomes 1300; 999 runs out of digits and gains a leading 1, giving
    // 1000.
    for (auto position = digits.rbegin(); position != digits.rend(); ++position) {
        if (*position != '9') {
            ++*position;
            return digits;
        }
        *position = '0';
    }
    return "1" + digits;
}

// A decimal number as text. The digits on either side of the point are kept without it, and the
// sign is kept apart so that rounding deals with the magnitude alone. An empty fraction means a
// whole number.
struct DecimalText {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

DecimalText parseDecimal(std::string_view text) {
    DecimalText decimal;
    if (!text.empty() && text.front() == '-') {
        decimal.negative = true;
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    // Without a point, find answered npos and substr takes the entire text; the fraction stays
    // empty, so 5 is shown as 5 and not as 5.00.
    decimal.whole = std::string(text.substr(0, point));
    if (point != std::string_view::npos) decimal.fraction = std::string(text.substr(point + 1));
    return decimal;
}

// Rounds half to even to at most maxDecimals decimals; fewer digits stay as they are.
DecimalText roundedHalfToEven(DecimalText decimal, std::size_t maxDecimals) {
    if (decimal.fraction.size() <= maxDecimals) return decimal;
    const char next = decimal.fraction[maxDecimals];
    // Any non-zero digit after a dropped 5 puts the value above the half. A search starting past
    // the end answers npos, so a lone 5 counts as an exact half.
    const bool restIsZero = decimal.fraction.find_first_not_of('0', maxDecimals + 1) == std::string::npos;
    // Whole part and kept decimals are joined so that a carry can cross the point. 9.995 to two
    // decimals: kept is 999, the dropped digit is an exact 5 and the last 9 is odd, so it goes up
    // to 1000 and is cut into 10 and 00. 0.125 keeps 0.12, because its 2 is even.
    std::string kept = decimal.whole + decimal.fraction.substr(0, maxDecimals);
    const bool lastKeptIsOdd = (kept.back() - '0') % 2 == 1;
    const bool up = next > '5' || (next == '5' && (!restIsZero || lastKeptIsOdd));
    if (up) kept = incremented(kept);
    // Counted from the right, since a carry may have added a digit to the whole part.
    const std::size_t wholeDigits = kept.size() - maxDecimals;
    decimal.whole = kept.substr(0, wholeDigits);
    decimal.fraction = kept.substr(wholeDigits);
    // An amount that rounds to nothing loses its minus: -0.004 becomes 0.00, not -0.00.
    if (decimal.whole.find_first_not_of('0') == std::string::npos &&
        decimal.fraction.find_first_not_of('0') == std::string::npos) {
        decimal.negative = false;
    }
    return decimal;
}

}  // namespace

CurrencyFormat::CurrencyFormat() : CurrencyFormat(deviceDecimalSeparator()) {}

CurrencyFormat::CurrencyFormat(std::string decimalSeparator)
    : decimalSeparator_(std::move(decimalSeparator)), rules_(displayRules()) {}

// Adding to a std::map does not move its entries, so the returned reference stays valid when later
// codes bring new rules. An unlisted code such as XYZ gets itself as symbol: 4.99XYZ.
const CurrencyFormat::Rule& CurrencyFormat::ruleOf(std::string_view currencyCode) {
    auto found = rules_.find(currencyCode);
    if (found == rules_.end())
        found = rules_.emplace(std::string(currencyCode), Rule{std::string(currencyCode), false, true}).first;
    return found->second;
}

std::string CurrencyFormat::format(double amount, std::optional<std::string_view> currencyCode) {
    const std::string text = shortestDecimal(amount);
    // An empty code counts as absent; otherwise ruleOf would store a rule for it whose symbol is
    // empty, and the price would show no currency.
    if (!currencyCode || currencyCode->empty()) {
        engine::Log::error("Missing curreny code. Price:" + text);
        currencyCode = "USD";
    }
    const Rule& rule = ruleOf(*currencyCode);
    const DecimalText rounded = roundedHalfToEven(parseDecimal(text), rule.withDecimals ? 2 : 0);
    std::string number = (rounded.negative ? "-" : "") + rounded.whole;
    if (!rounded.fraction.empty()) number += decimalSeparator_ + rounded.fraction;
    // The minus is part of number, so it follows a leading symbol: -4.99 in USD reads $-4.99 with
    // a point as separator.
    return rule.symbolFirst ? rule.symbol + number : number + rule.symbol;
}

}  // namespace bw
