#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/node.h"

namespace bw::json {

struct ParseError {
    std::string message;
    std::size_t offset = 0;

    // "<message> (at offset <offset>)"
    std::string describe() const;
};

struct ParseResult {
    // The parsed value; empty for the text null and after an error.
    NodePtr root;
    std::optional<ParseError> error;

    bool ok() const { return !error; }
};

// Parses one JSON value. Numbers keep their form: whole numbers stay whole, fractions are read at full double
// precision. Text after the value (other than white space) is an error. On error no tree is produced.
ParseResult parse(std::string_view text);

}  // namespace bw::json
