#pragma once

#include <stdexcept>
#include <string>

namespace bw {

// A town map file that cannot be read: a required key is missing or a value has the wrong form.
class MapDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws MapDataError naming the key of `record`.
[[noreturn]] void throwMissingKey(const std::string& record, const std::string& key);

}  // namespace bw
