/*
 * Measures 10,000 key-value writes followed by one flush, against a database in memory and one in
 * a file. The store is made current for the run and dropped before its folder is deleted. Each
 * iteration writes the same keys again, so after the first one the writes are updates.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/key_value.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"

namespace bw {
namespace {

constexpr int kWrites = 10000;

// Built ahead of the loop, so that putting the names together isn't timed.
std::vector<std::string> keys() {
    std::vector<std::string> names;
    names.reserve(kWrites);
    for (int i = 0; i < kWrites; ++i) names.push_back("achievement.counter." + std::to_string(i));
    return names;
}

// state.range(0): 0 keeps the database in memory, 1 in a file.
std::unique_ptr<engine::Preferences> openStore(const benchmark::State& state, const std::filesystem::path& file) {
    return state.range(0) == 0 ? engine::Preferences::openInMemory() : engine::Preferences::openFile(file);
}

// 10,000 writes through KeyValue (half integers, half texts), then one flush.
void BM_TenThousandWritesAndOneFlush(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    // The process id keeps runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bellwick-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // The inner block ends the engine and the store before the folder goes.
        engine::Engine engine;
        engine::Preferences::setCurrent(openStore(state, folder / "preferences.db"));
        KeyValue::setPrefix("bellwick");
        const std::vector<std::string> names = keys();
        int round = 0;
        for (auto _ : state) {
            ++round;
            for (int i = 0; i < kWrites; ++i) {
                if (i % 2 == 0) {
                    // The round makes the value differ from the stored one: key 4 gets 5 in the
                    // first round and 6 in the second.
                    KeyValue::writeInt(names[i], round + i);
                } else {
                    KeyValue::writeLong(names[i], 1700000000000 + round + i);
                }
            }
            KeyValue::flush();
        }
        // Counts writes, so the flush is spread over them in the reported rate.
        state.SetItemsProcessed(state.iterations() * kWrites);
        engine::Preferences::setCurrent(nullptr);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TenThousandWritesAndOneFlush)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bw
