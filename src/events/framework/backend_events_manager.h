#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/time/backend_time.h"

namespace bw {

// A live event the game server describes: a type name, a start, a length and the type's own settings.
class BackendEventData : public JSONSupport {
public:
    std::int32_t id = 0;
    std::string type;
    BackendTime startDate;
    // Milliseconds.
    std::int64_t duration = 0;
    JSONObject data;

    // 0 for none.
    static std::int32_t getEventId(const BackendEventData* entry);
    // False for none and while game time is not valid; else from the start (included) to the end (excluded).
    static bool isActive(const BackendEventData* entry, const BackendTime& now);
    // At the server's time; false while that time is not valid (it is not read then).
    static bool isActiveNow(const BackendEventData* entry);
    // Unknown for none; never below 0.
    static BackendTime getEndTime(const BackendEventData* entry);

    // The type's settings read as a T.
    template <JsonReadableRecord T>
    T extractData() const {
        return JSONObject::read<T>(data);
    }

    // Reading sets only the fields whose keys are present; writing leaves out an id, type, start and length not set.
    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

struct BackendEventsTypes {
    static constexpr std::string_view BonusCollection = "bonus-collection-3";
    static constexpr std::string_view BirdTreeEvent = "bird-tree-event";
    static constexpr std::string_view MagicBallsEvent = "magic-balls-event";
};

// The live events the game server currently describes, by type. Whoever receives a list of them hands it to
// updateActiveEvents, which replaces the table as a whole.
class BackendEventsManager {
public:
    static BackendEventsManager& Instance();
    // Drops the instance; the next access starts empty.
    static void relogin();

    // Entries without a type are logged and skipped; a later entry of a type replaces an earlier one; types
    // not in the list go.
    void updateActiveEvents(const std::vector<std::shared_ptr<const BackendEventData>>& events);
    void removeAllActiveEvents() { activeEvents_.clear(); }
    // None when the type is not held.
    std::shared_ptr<const BackendEventData> getActiveEventByType(std::string_view type) const;
    std::vector<std::string> getActiveEventsTypes() const;

private:
    std::map<std::string, std::shared_ptr<const BackendEventData>, std::less<>> activeEvents_;
};

}  // namespace bw
