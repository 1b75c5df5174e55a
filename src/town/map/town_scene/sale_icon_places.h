#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace bw {

// Which sale holds which of a fixed number of icon places. A sale keeps its place while it is active; a new
// sale takes the first free place; a finished sale frees its place; a sale with no free place gets no icon.
class SaleIconPlaces {
public:
    explicit SaleIconPlaces(std::size_t places) : holders_(places) {}

    // Frees the places of sales no longer listed, then places each listed sale that has none. Answers the
    // sales newly placed, with their place, in list order.
    struct Placed {
        std::string saleId;
        std::size_t place = 0;
    };
    std::vector<Placed> update(const std::vector<std::string>& activeSaleIds);
    // Frees the sale's place; none when it had none.
    std::optional<std::size_t> release(const std::string& saleId);

    std::optional<std::size_t> placeOf(const std::string& saleId) const;
    const std::vector<std::optional<std::string>>& holders() const { return holders_; }

private:
    std::vector<std::optional<std::string>> holders_;
};

}  // namespace bw
