#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/runtime/manager.h"

namespace bw {

// The price list of a log-in answer ("priceList"), kept as its JSON until the store reads its products.
class FullPriceList : public JSONSupport {
public:
    void fromJSON(const JSONObject& obj) override { json_ = obj; }
    JSONObject toJSON() const override { return json_; }

private:
    JSONObject json_;
};

// Holds the price list of the last log-in.
class PricelistManager : public Manager<PricelistManager> {
public:
    // The price-list manager's start-up step: nothing to do.
    void init() override {}

    void setNewPriceList(FullPriceList newList) { priceList_ = std::move(newList); }
    const FullPriceList& priceList() const { return priceList_; }

private:
    FullPriceList priceList_;
};

}  // namespace bw
