#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// Amounts of named currencies, keyed by currency id, in the order the ids were first stored.
// JSON {"list": [{"currency": id, "amount": n}, ...]}.
class PlayerBalances : public JSONSupport {
public:
    class Pair : public JSONSupport {
    public:
        Pair() = default;
        Pair(std::string currency, std::int32_t amount) : currency(std::move(currency)), amount(amount) {}

        std::string currency;
        std::int32_t amount = 0;

        void fromJSON(const JSONObject& obj) override;
        JSONObject toJSON() const override;
    };

    std::vector<Pair> balances;

    std::vector<std::string> currencies() const;
    // 0 for an empty or unknown id.
    std::int32_t getBalance(std::string_view currency) const;
    // An empty id stores nothing.
    void setBalance(std::string_view currency, std::int32_t value);
    // A negative amount stores the balance unchanged (which still creates the entry).
    void addToBalance(std::string_view currency, std::int32_t amount);
    // Never below 0; a negative amount subtracts nothing.
    void subtractFromBalance(std::string_view currency, std::int32_t amount);

    // Whether toJSON has a pair to write: owners leave their key out otherwise.
    bool producesObject() const;
    // Every pair as read or set, also zero and negative amounts: the form the player record keeps.
    JSONObject toRecordJSON() const;

    // Reads each pair in order through setBalance, so a later pair of an id overwrites an earlier one.
    void fromJSON(const JSONObject& obj) override;
    // Only the pairs whose amount is above 0.
    JSONObject toJSON() const override;
};

}  // namespace bw
