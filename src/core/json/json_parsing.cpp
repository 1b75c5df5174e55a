/*
 * Parses JSON text and logs the reason whenever no node results.
 */
#include "core/json/json_parsing.h"

#include "platform/engine/log.h"
#include "platform/json/parser.h"

namespace bw::json_parsing {

json::NodePtr parseOrLog(std::string_view text) {
    json::ParseResult parsed = json::parse(text);
    if (!parsed.ok()) {
        logFailure("JSON parse error: " + parsed.error->describe());
        return nullptr;
    }
    // A successful parse can have no root, because the text null is represented by an empty node
    // pointer.
    if (!parsed.root) logFailure("JSON text holds null");
    return std::move(parsed.root);
}

void logFailure(std::string_view message) {
    engine::Log::exception(message);
}

}  // namespace bw::json_parsing
