#pragma once

#include <cstdint>
#include <string>

#include "core/json/json_object.h"
#include "core/json/json_support.h"

namespace bw {

// A decor variant of a map task: the server id recorded when it is chosen, the map state it shows and its
// price. JSON {"se", "st", "pr"}, the keys of the story's state and price pairs.
class PaidDecorItem : public JSONSupport {
public:
    PaidDecorItem() = default;
    PaidDecorItem(std::int32_t serverId, std::string mapState, std::int32_t price)
        : serverId(serverId), mapState(std::move(mapState)), price(price) {}

    std::int32_t serverId = 0;
    std::string mapState;
    std::int32_t price = 0;

    // A positive server id and a state to show.
    bool hasValidState() const { return serverId > 0 && !mapState.empty(); }

    JSONObject toJSON() const override;
    void fromJSON(const JSONObject& obj) override;

    bool operator==(const PaidDecorItem& other) const {
        return serverId == other.serverId && mapState == other.mapState && price == other.price;
    }
};

}  // namespace bw
