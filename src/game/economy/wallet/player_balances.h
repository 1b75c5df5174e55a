#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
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

    // Many changes in a row with one lookup table of the ids, built once: the same results as the
    // PlayerBalances operations of the same names. Valid while the balances change only through it.
    class Editor {
    public:
        explicit Editor(PlayerBalances& balances);
        void addToBalance(std::string_view currency, std::int32_t amount);
        void subtractFromBalance(std::string_view currency, std::int32_t amount);

    private:
        // The id's balance, created at 0 when missing; none for an empty id.
        std::int32_t* balanceOf(std::string_view currency);

        struct TextHash {
            using is_transparent = void;
            std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
        };

        PlayerBalances& balances_;
        // Id -> its pair's index.
        std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> positions_;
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
