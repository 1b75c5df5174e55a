#pragma once

#include <string>
#include <unordered_map>

namespace bw {

// The texts of one language by their English wording.
using TranslationTable = std::unordered_map<std::string, std::string>;

}  // namespace bw
