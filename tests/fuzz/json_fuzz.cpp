// Any text: parsing never fails other than with an error, and a parsed value prints to text that parses to
// the same value again.
#include "platform/engine/log.h"
#include "platform/json/parser.h"
#include "platform/json/printer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bw::engine::Log::setStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bw::json::ParseResult parsed = bw::json::parse(text);
    if (!parsed.ok()) return 0;
    const std::string printed = bw::json::print(parsed.root);
    const bw::json::ParseResult again = bw::json::parse(printed);
    if (!again.ok() || bw::json::print(again.root) != printed) {
        std::fprintf(stderr, "printed text does not read back: %s\n", printed.c_str());
        std::abort();
    }
    return 0;
}
