/*
 * Converts story days, custom days and spawning points to and from JSON and compares them by
 * value. Tasks are read into shared objects, so that indexes built later can point at the same
 * ones. Comparisons therefore have to look through the pointers to the tasks behind them.
 */
#include "game/content/tasks/ser_task_day.h"

#include <algorithm>
#include <tuple>

#include "game/content/tasks/story_json.h"

namespace bw {

namespace {

template <class T>
bool sameRecords(const std::vector<std::shared_ptr<T>>& a, const std::vector<std::shared_ptr<T>>& b) {
    // Passing both end iterators makes lists of different lengths unequal instead of reading past
    // the shorter one. Order counts, and the pointers must not be null.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const std::shared_ptr<T>& x, const std::shared_ptr<T>& y) { return *x == *y; });
}

}  // namespace

JSONObject SerTaskSpawningPoint::toJSON() const {
    JSONObject obj;
    obj.set("i", trackId);
    obj.set("h", heroId);
    obj.set("t", taskId);
    if (isTemporary) {
        obj.set("tp", 1);
        obj.set("ut", spawnUntilTaskId);
    }
    return obj;
}

void SerTaskSpawningPoint::fromJSON(const JSONObject& obj) {
    trackId = obj.getString("i").value_or("");
    heroId = obj.getString("h").value_or("");
    taskId = obj.getInt("t");
    // A value other than 1 counts as not temporary, and "ut" is then ignored: {"tp": 2, "ut": 40}
    // gives false and 0. The writer omits both keys in that case, so the point survives a round
    // trip.
    isTemporary = obj.getInt("tp") == 1;
    spawnUntilTaskId = isTemporary ? obj.getInt("ut") : 0;
}

bool SerTaskSpawningPoint::operator==(const SerTaskSpawningPoint& other) const {
    const auto fields = [](const SerTaskSpawningPoint& p) {
        return std::tie(p.trackId, p.heroId, p.taskId, p.isTemporary, p.spawnUntilTaskId);
    };
    return fields(*this) == fields(other);
}

JSONObject SerTaskDay::toJSON() const {
    JSONObject obj;
    obj.set("di", dayId);
    obj.set("ic", dayIcon);
    obj.set("t", StoryJson::toArray(tasks));
    obj.set("cl", cloudLockId);
    obj.set("sp", spawningPoints);
    obj.set("d", isDebug);
    if (!prizeItems.empty()) obj.set("pi", prizeItems);
    return obj;
}

void SerTaskDay::fromJSON(const JSONObject& obj) {
    dayId = obj.getInt("di");
    dayIcon = obj.getString("ic");
    tasks = StoryJson::readShared<SerTask>(obj.getArray("t"));
    cloudLockId = obj.getString("cl");
    spawningPoints = JSONArray::read<SerTaskSpawningPoint>(obj.getArray("sp"));
    isDebug = obj.getBool("d");
    prizeItems = JSONArray::read<MergeItemQuantity>(obj.getArray("pi"));
}

bool SerTaskDay::operator==(const SerTaskDay& other) const {
    const auto fields = [](const SerTaskDay& d) {
        return std::tie(d.dayId, d.dayIcon, d.cloudLockId, d.spawningPoints, d.isDebug, d.prizeItems);
    };
    // The tasks stay out of the tie, which would compare the shared pointers by address and make
    // two equal days read separately differ.
    return fields(*this) == fields(other) && sameRecords(tasks, other.tasks);
}

JSONObject SerTaskCustomDay::toJSON() const {
    JSONObject obj;
    obj.set("t", StoryJson::toArray(tasks));
    return obj;
}

void SerTaskCustomDay::fromJSON(const JSONObject& obj) {
    tasks = StoryJson::readShared<SerCustomTask>(obj.getArray("t"));
}

bool SerTaskCustomDay::operator==(const SerTaskCustomDay& other) const {
    // Uses SerCustomTask's own comparison, so just the text id and the script of each task count.
    return sameRecords(tasks, other.tasks);
}

}  // namespace bw
