#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/runtime/singleton.h"

namespace bw {

// The display text of a real-money price: the currency's symbol before or after the amount, no space.
class CurrencyFormat : public Singleton<CurrencyFormat> {
public:
    struct Rule {
        std::string symbol;
        bool symbolFirst = false;
        bool withDecimals = true;
    };

    // The device's culture, taken now and kept.
    CurrencyFormat();
    // A culture given by its decimal separator.
    explicit CurrencyFormat(std::string decimalSeparator);

    // The amount is taken in its shortest decimal form and rounded half to even to 2 decimals (to a whole
    // number for currencies without decimals); a decimal keeps the digits it has (4.99, 5). Without a code
    // the error is logged and "USD" is used; a code without a rule shows the code after the amount, and
    // keeps that rule.
    std::string format(double amount, std::optional<std::string_view> currencyCode);

private:
    const Rule& ruleOf(std::string_view currencyCode);

    std::string decimalSeparator_;
    std::map<std::string, Rule, std::less<>> rules_;
};

}  // namespace bw
