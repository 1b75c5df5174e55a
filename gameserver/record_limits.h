#pragma once

#include "record/player/player.h"

#include <cstddef>
#include <optional>
#include <string>

namespace bw::gameserver {

// Far beyond any record the game builds (a full town with all its boards stays well under one megabyte), and
// well below the 64 MiB a client reads in one answer.
inline constexpr std::size_t kMaxRecordBytes = 8 * 1024 * 1024;
// Items waiting for room on one board.
inline constexpr int kMaxPendingContent = 1000;

// Why the record may not be stored, or none: its printed text is larger than kMaxRecordBytes, or a board holds
// more than kMaxPendingContent waiting items.
std::optional<std::string> recordLimitBreach(const Player& player, std::size_t printedBytes);

}  // namespace bw::gameserver
