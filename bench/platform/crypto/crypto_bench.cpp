#include "platform/crypto/gzip.h"
#include "platform/crypto/salted_cipher.h"

#include <benchmark/benchmark.h>

#include <string>

namespace bw::crypto {
namespace {

constexpr std::string_view kPassPhrase = "bench pass phrase";

// About 100 KB of JSON-like text, the size of a large game-server answer.
const std::string& sampleText() {
    static const std::string text = [] {
        std::string built = "[";
        for (int i = 0; built.size() < 100 * 1024; ++i) {
            built += "{\"id\":" + std::to_string(i) + ",\"name\":\"item-" + std::to_string(i * 7919 % 10007) +
                     "\",\"count\":" + std::to_string(i % 97) + "},";
        }
        built.back() = ']';
        return built;
    }();
    return text;
}

void reportText(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sampleText().size()));
}

void BM_EncipherAndDecipher(benchmark::State& state) {
    for (auto _ : state) {
        const std::string text = saltedEncipher(asBytes(sampleText()), kPassPhrase);
        benchmark::DoNotOptimize(saltedDecipher(text, kPassPhrase));
    }
    reportText(state);
}
BENCHMARK(BM_EncipherAndDecipher);

void BM_GzipCompress(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(gzipCompress(asBytes(sampleText())));
    reportText(state);
    state.counters["ratio"] = static_cast<double>(gzipCompress(asBytes(sampleText()))->size()) / sampleText().size();
}
BENCHMARK(BM_GzipCompress);

void BM_GzipDecompress(benchmark::State& state) {
    const Bytes packed = *gzipCompress(asBytes(sampleText()));
    for (auto _ : state) benchmark::DoNotOptimize(gzipDecompress(packed));
    reportText(state);
}
BENCHMARK(BM_GzipDecompress);

// The game-server body road: gzip, then encipher, and back.
void BM_BodyRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        const std::string body = saltedEncipher(*gzipCompress(asBytes(sampleText())), kPassPhrase);
        benchmark::DoNotOptimize(gzipDecompress(*saltedDecipher(body, kPassPhrase)));
    }
    reportText(state);
}
BENCHMARK(BM_BodyRoundTrip);

}  // namespace
}  // namespace bw::crypto
