#pragma once

#include <cstddef>
#include <string>

namespace bw::bench {

// Compact JSON text shaped like a stored player record (profile, balances, boards of cells, events, pending
// actions), generated deterministically, of about the given size.
std::string playerRecordText(std::size_t approximateBytes);

}  // namespace bw::bench
