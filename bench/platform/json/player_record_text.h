#pragma once

#include <cstddef>
#include <string>

namespace bw::bench {

// Compact JSON text shaped like a stored player record (profile, balances, boards of cells, events, pending
// actions), generated deterministically, of about the given size.
std::string playerRecordText(std::size_t approximateBytes);

// Compact JSON text shaped like one stored board-save action (a full board of 7 x 9 cells with its
// inventory), about 7 KB.
std::string boardActionText();

}  // namespace bw::bench
