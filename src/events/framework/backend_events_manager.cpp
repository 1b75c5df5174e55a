/*
 * Keeps the server's live events in a table by type, and tells from an event's start and duration
 * whether it is running. A received list goes through updateActiveEvents, after which readers look
 * events up by type. The table follows the last list and not the clock, so a held event may be
 * over and its time has to be checked with isActive.
 */
#include "events/framework/backend_events_manager.h"

#include <set>

#include "core/time/backend_time_extensions.h"
#include "platform/engine/log.h"

namespace bw {

namespace {

std::unique_ptr<BackendEventsManager>& instanceStorage() {
    // Instance storage (core/runtime/singleton.h).
    static std::unique_ptr<BackendEventsManager> instance;
    return instance;
}

}  // namespace

std::int32_t BackendEventData::getEventId(const BackendEventData* entry) {
    return entry ? entry->id : 0;
}

bool BackendEventData::isActive(const BackendEventData* entry, const BackendTime& now) {
    if (!entry || !BackendTime::isTimeValid()) return false;
    // The end is excluded: with a start of 1000 and a duration of 500, the event is active at 1000
    // and at 1499 but not at 1500.
    return now >= entry->startDate && now < getEndTime(entry);
}

bool BackendEventData::isActiveNow(const BackendEventData* entry) {
    return entry && BackendTime::isTimeValid() && isActive(entry, BackendTime::BackendNow());
}

BackendTime BackendEventData::getEndTime(const BackendEventData* entry) {
    if (!entry) return BackendTime::Unknown();
    return BackendTime::createFromBackendTime(entry->startDate.asBackendTime()) + entry->duration;
}

void BackendEventData::fromJSON(const JSONObject& obj) {
    if (obj.hasKey("id")) id = obj.getInt("id");
    if (const std::optional<std::string> stored = obj.getString("type")) type = *stored;
    if (obj.hasKey("startDate")) startDate = BackendTimeExtensions::getTime(obj, "startDate");
    if (obj.hasKey("duration")) duration = obj.getLong("duration");
    if (const std::optional<JSONObject> stored = obj.getObject("data")) data = *stored;
}

JSONObject BackendEventData::toJSON() const {
    JSONObject obj;
    // An id of 0 may be left out, because a fresh entry that reads the object back keeps its
    // default of 0. The same holds for an empty type and a zero duration.
    if (id > 0) obj.set("id", id);
    if (!type.empty()) obj.set("type", type);
    if (startDate.timestamp() > 0) BackendTimeExtensions::set(obj, "startDate", startDate);
    if (duration > 0) obj.set("duration", duration);
    // Written even when empty, unlike the fields above.
    obj.set("data", data);
    return obj;
}

BackendEventsManager& BackendEventsManager::Instance() {
    std::unique_ptr<BackendEventsManager>& instance = instanceStorage();
    if (!instance) instance = std::make_unique<BackendEventsManager>();
    return *instance;
}

void BackendEventsManager::relogin() {
    // References obtained from Instance() dangle after this, so callers must fetch the instance
    // again.
    instanceStorage().reset();
}

void BackendEventsManager::updateActiveEvents(const std::vector<std::shared_ptr<const BackendEventData>>& events) {
    // Collects the types seen in this list. If A and B are held and the list brings B and C, then
    // B is replaced, C is added and A is erased below. An empty list clears the table.
    std::set<std::string, std::less<>> noted;
    for (const auto& entry : events) {
        if (!entry) continue;
        if (entry->type.empty()) {
            engine::Log::warning("BackendEventData has no type");
            continue;
        }
        activeEvents_[entry->type] = entry;
        noted.insert(entry->type);
    }
    std::erase_if(activeEvents_, [&noted](const auto& held) { return !noted.contains(held.first); });
}

std::shared_ptr<const BackendEventData> BackendEventsManager::getActiveEventByType(std::string_view type) const {
    // The map's std::less<> allows a search by string_view without building a string.
    const auto found = activeEvents_.find(type);
    // The caller shares ownership, so its entry stays valid after the table is updated.
    return found != activeEvents_.end() ? found->second : nullptr;
}

std::vector<std::string> BackendEventsManager::getActiveEventsTypes() const {
    std::vector<std::string> types;
    // The names come out sorted, as the map keeps its keys in order.
    for (const auto& held : activeEvents_) types.push_back(held.first);
    return types;
}

}  // namespace bw
