// Writing and reading a 100 KB record through the enciphered store: JSON printing, enciphering, Base64 and the
// preferences write; then the preferences read, deciphering, parsing and building the record.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "core/secure/secured_key_value.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/settings.h"

namespace bw {
namespace {

// A lower limit for the record's printed JSON, before enciphering and Base64 make it longer.
constexpr std::size_t kRecordBytes = 100 * 1024;

// A queue-like record: many small entries, as the pending actions and the player record hold.
struct QueueRecord : JSONSupport {
    struct Entry {
        std::int32_t id = 0;
        std::string actionType;
        std::int64_t time = 0;
    };
    std::vector<Entry> entries;

    // The key names have to match those in fromJSON, or the record reads back empty or with
    // default fields.
    JSONObject toJSON() const override {
        JSONObject obj;
        JSONArray list;
        for (const Entry& entry : entries) {
            JSONObject item;
            item.set("id", entry.id);
            item.set("actionType", entry.actionType);
            item.set("time", entry.time);
            list.Add(item);
        }
        obj.set("actions", list);
        return obj;
    }
    void fromJSON(const JSONObject& obj) override {
        // Clearing first makes a read replace the old entries instead of adding to them; a missing
        // list leaves the record empty.
        entries.clear();
        const auto list = obj.getArray("actions");
        if (!list) return;
        for (int i = 0; i < list->Count(); ++i) {
            const auto item = list->getObject(i);
            // An element that isn't an object is skipped, and a missing action type becomes an
            // empty text, so one odd entry doesn't stop the rest.
            if (!item) continue;
            entries.push_back({item->getInt("id"), item->getString("actionType").value_or(""), item->getLong("time")});
        }
    }
};

QueueRecord recordOfAbout100Kb() {
    QueueRecord record;
    // Measuring the size prints the whole record, so it is done once per 100 entries, and the
    // record may pass the limit by part of a batch. Both loops advance i, so the ids run 0 to 99,
    // then 101 to 200.
    for (std::int32_t i = 0; record.toJSON().ToString().size() < kRecordBytes; ++i) {
        for (int j = 0; j < 100; ++j, ++i) record.entries.push_back({i, "economy.spend.coins", 1'700'000'000'000 + i});
    }
    return record;
}

// Both benchmarks start from the same settings and device name, with log output to stderr turned
// off.
void setUpStore() {
    engine::Log::setStderrEnabled(false);
    engine::Preferences::setCurrent(nullptr);
    engine::Settings::set("store.nameSuffix", "Bench");
    engine::Settings::set("store.passSuffix", "Mark");
    SecuredKeyValue::init("bench-device");
}

void BM_WriteRecord100Kb(benchmark::State& state) {
    setUpStore();
    const QueueRecord record = recordOfAbout100Kb();
    for (auto _ : state) SecuredKeyValue::write("pending.v2.bench-device", record);
    // Counts the plain JSON's bytes and not the stored ones, so the rate stays comparable if the
    // stored form changes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * record.toJSON().ToString().size()));
}
BENCHMARK(BM_WriteRecord100Kb)->Unit(benchmark::kMillisecond);

void BM_ReadRecord100Kb(benchmark::State& state) {
    setUpStore();
    const QueueRecord record = recordOfAbout100Kb();
    // Written once before the loop, so the timed part is reading alone.
    SecuredKeyValue::write("pending.v2.bench-device", record);
    for (auto _ : state) {
        // The default has no entries, so falling back to it fails the size check below instead of
        // passing as a very fast read.
        QueueRecord read = SecuredKeyValue::read("pending.v2.bench-device", QueueRecord());
        benchmark::DoNotOptimize(read.entries.data());
        if (read.entries.size() != record.entries.size()) state.SkipWithError("the record did not read back");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * record.toJSON().ToString().size()));
}
BENCHMARK(BM_ReadRecord100Kb)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bw
