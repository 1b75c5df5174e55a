#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bw {

// A real-money price; its display text is made by CurrencyFormat on first use and kept.
class InAppPrice {
public:
    InAppPrice() = default;
    InAppPrice(double amount, std::string currency) : amount(amount), currency(std::move(currency)) {}

    double amount = 0;
    // ISO 4217.
    std::string currency;

    const std::string& text() const;

private:
    mutable std::optional<std::string> text_;
};

// A store product as the store connection reports it.
struct InAppProduct {
    // The game's product id.
    std::string id;
    std::string storeId;
    InAppPrice price;
    bool isNonConsumable = false;
    InAppPrice virtualPrice;
    bool isPending = false;
    std::int32_t category = 0;

    // `price` and `virtualPrice` are two separate prices of the same amount and currency.
    static InAppProduct create(double price, const std::string& currency) { return create(0, price, currency); }
    static InAppProduct create(std::int32_t category, double price, const std::string& currency);
};

}  // namespace bw
