/*
 * Times parsing and printing of JSON through the JSONObject model, the node tree parser and
 * RapidJSON, on the same texts. One text is a whole player record of about 1 MiB, the other a
 * single board-save action. Both are generated once and kept, and the print runs parse their
 * source before the timed loop. Two shared helpers do the printing, so the model and RapidJSON
 * runs differ only in the library under test. Each run ends by reporting its byte rate and the
 * real text size.
 */
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

#include "core/json/json_object.h"
#include "platform/json/parser.h"
#include "platform/json/printer.h"
#include "player_record_text.h"

namespace bw::bench {
namespace {

const std::string& recordText() {
    // 1 << 20 is 1,048,576 bytes, a lower bound: the generator stops at the first size that
    // reaches it.
    static const std::string text = playerRecordText(1 << 20);
    return text;
}

const std::string& actionText() {
    static const std::string text = boardActionText();
    return text;
}

// The default suits runs over the whole record. A run over another text must pass it, or the rate
// is computed from the wrong size.
void setBytes(benchmark::State& state, const std::string& text = recordText()) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

void modelPrint(benchmark::State& state, const std::string& source) {
    const JSONObject document(source);
    for (auto _ : state) {
        std::string text = document.ToString();
        benchmark::DoNotOptimize(text.data());
    }
    setBytes(state, source);
}

void rapidJsonPrint(benchmark::State& state, const std::string& source) {
    rapidjson::Document document;
    document.Parse(source.data(), source.size());
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        // Copies the buffer into a string, so that this run ends with a std::string as ToString
        // does in the model run. The buffer is new each time, so its growth is timed as well.
        std::string text(buffer.GetString(), buffer.GetSize());
        benchmark::DoNotOptimize(text.data());
    }
    setBytes(state, source);
}

void BM_ModelParse(benchmark::State& state) {
    for (auto _ : state) {
        // The record is destroyed at the end of each iteration, so freeing it is part of the time,
        // as in the other parse runs.
        JSONObject record(recordText());
        benchmark::DoNotOptimize(record.root());
    }
    setBytes(state);
}
BENCHMARK(BM_ModelParse)->Unit(benchmark::kMillisecond);

void BM_ModelPrint(benchmark::State& state) {
    modelPrint(state, recordText());
}
BENCHMARK(BM_ModelPrint)->Unit(benchmark::kMillisecond);

// What every move prints: its stored board-save action.
void BM_ModelPrintBoardAction(benchmark::State& state) {
    modelPrint(state, actionText());
}
BENCHMARK(BM_ModelPrintBoardAction)->Unit(benchmark::kMicrosecond);

void BM_NodeTreeParse(benchmark::State& state) {
    for (auto _ : state) {
        // Calls the parser directly, without JSONObject around it; set against the model parse
        // run, it shows what the wrapper adds.
        json::ParseResult parsed = json::parse(recordText());
        benchmark::DoNotOptimize(parsed.root);
    }
    setBytes(state);
}
BENCHMARK(BM_NodeTreeParse)->Unit(benchmark::kMillisecond);

void BM_RapidJsonDocumentParse(benchmark::State& state) {
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(recordText().data(), recordText().size());
        benchmark::DoNotOptimize(document.IsObject());
    }
    setBytes(state);
}
BENCHMARK(BM_RapidJsonDocumentParse)->Unit(benchmark::kMillisecond);

// The same reader options as the node tree's parser.
void BM_RapidJsonDocumentParseFullPrecision(benchmark::State& state) {
    for (auto _ : state) {
        rapidjson::Document document;
        // Differs from the run above only in these flags: parsing without recursion, and exact
        // instead of fast conversion of decimal numbers.
        document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(recordText().data(),
                                                                                            recordText().size());
        benchmark::DoNotOptimize(document.IsObject());
    }
    setBytes(state);
}
BENCHMARK(BM_RapidJsonDocumentParseFullPrecision)->Unit(benchmark::kMillisecond);

void BM_RapidJsonDocumentPrint(benchmark::State& state) {
    rapidJsonPrint(state, recordText());
}
BENCHMARK(BM_RapidJsonDocumentPrint)->Unit(benchmark::kMillisecond);

void BM_RapidJsonDocumentPrintBoardAction(benchmark::State& state) {
    rapidJsonPrint(state, actionText());
}
BENCHMARK(BM_RapidJsonDocumentPrintBoardAction)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bw::bench
