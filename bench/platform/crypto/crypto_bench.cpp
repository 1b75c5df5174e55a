/*
 * Times the cipher, gzip, base64, key derivation and random sources one by one, and then gzip and
 * cipher chained as a whole body. The text inputs are two generated JSON-like strings, built once
 * and shared between the runs. Runs that only decode prepare their encoded input before the timed
 * loop, so the encoding stays out of the figure. Where a byte rate is reported, it is the
 * iteration count times the size of one input, so each loop must handle that input once per
 * iteration.
 */
#include "platform/crypto/base64.h"
#include "platform/crypto/guid.h"
#include "platform/crypto/gzip.h"
#include "platform/crypto/salted_cipher.h"
#include "platform/crypto/secure_random.h"

#include <benchmark/benchmark.h>

#include <string>

namespace bw::crypto {
namespace {

constexpr std::string_view kPassPhrase = "bench pass phrase";

// JSON-like text of about the given size.
std::string jsonLikeText(std::size_t size) {
    std::string built = "[";
    for (int i = 0; built.size() < size; ++i) {
        // The multiplication scatters the name numbers, so they don't simply count up with the id:
        // ids 0, 1, 2 and 3 get 0, 7919, 5831 and 3743.
        built += "{\"id\":" + std::to_string(i) + ",\"name\":\"item-" + std::to_string(i * 7919 % 10007) +
                 "\",\"count\":" + std::to_string(i % 97) + "},";
    }
    // Turns the last object's comma into the closing bracket without changing the length. The text
    // passes the wanted size by less than one object.
    built.back() = ']';
    return built;
}

// About 100 KB, the size of a large game-server answer.
const std::string& sampleText() {
    static const std::string text = jsonLikeText(100 * 1024);
    return text;
}

// About 7 KB, the size of the stored record that a board move writes.
const std::string& recordText() {
    static const std::string text = jsonLikeText(7 * 1024);
    return text;
}

// Fits only runs that handle the sample text once per iteration. A round trip counts it once too,
// not once for each direction.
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
    // Packed size over plain size, from one more compression outside the timed loop; 0.25 means a
    // quarter of the text is left.
    state.counters["ratio"] = static_cast<double>(gzipCompress(asBytes(sampleText()))->size()) / sampleText().size();
}
BENCHMARK(BM_GzipCompress);

void BM_GzipDecompress(benchmark::State& state) {
    const Bytes packed = *gzipCompress(asBytes(sampleText()));
    for (auto _ : state) benchmark::DoNotOptimize(gzipDecompress(packed));
    // The rate counts the unpacked text, not the smaller packed input, so it compares directly
    // with the compression run.
    reportText(state);
}
BENCHMARK(BM_GzipDecompress);

void BM_EncipherRecord(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(saltedEncipher(asBytes(recordText()), kPassPhrase));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * recordText().size()));
}
BENCHMARK(BM_EncipherRecord);

void BM_DecipherRecord(benchmark::State& state) {
    const std::string stored = saltedEncipher(asBytes(recordText()), kPassPhrase);
    for (auto _ : state) benchmark::DoNotOptimize(saltedDecipher(stored, kPassPhrase));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * recordText().size()));
}
BENCHMARK(BM_DecipherRecord);

void BM_DeriveKey(benchmark::State& state) {
    // The fixed salt makes each iteration derive the same key. No text is involved, so there is no
    // byte rate.
    const Salt salt{1, 2, 3, 4, 5, 6, 7, 8};
    for (auto _ : state) benchmark::DoNotOptimize(deriveKey(kPassPhrase, salt));
}
BENCHMARK(BM_DeriveKey);

void BM_Base64EncodeRecord(benchmark::State& state) {
    const Bytes bytes = randomBytes(recordText().size());
    for (auto _ : state) benchmark::DoNotOptimize(base64Encode(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Base64EncodeRecord);

void BM_Base64DecodeRecord(benchmark::State& state) {
    const std::string text = base64Encode(randomBytes(recordText().size()));
    for (auto _ : state) benchmark::DoNotOptimize(base64Decode(text));
    // Counts base64 characters, while the encoding run counts raw bytes. As 3 bytes become 4
    // characters, 300 bytes there match 400 characters here.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Base64DecodeRecord);

// Small draws of the given size, as salts (8) and GUIDs (16) take them; 4096 is a large one.
void BM_FillRandom(benchmark::State& state) {
    Bytes bytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // Overwrites the same buffer each time, so allocation stays out of the measurement.
        fillRandom(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_FillRandom)->Arg(8)->Arg(16)->Arg(4096);

void BM_NewGuid(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Guid::newGuid());
}
BENCHMARK(BM_NewGuid);

// The game-server body road: gzip, then encipher, and back.
void BM_BodyRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        // Compression has to come first, since enciphered bytes look random and hardly shrink.
        const std::string body = saltedEncipher(*gzipCompress(asBytes(sampleText())), kPassPhrase);
        // The deciphered temporary lives until the end of this full expression, so gzipDecompress
        // can still read it.
        benchmark::DoNotOptimize(gzipDecompress(*saltedDecipher(body, kPassPhrase)));
    }
    reportText(state);
}
BENCHMARK(BM_BodyRoundTrip);

}  // namespace
}  // namespace bw::crypto
