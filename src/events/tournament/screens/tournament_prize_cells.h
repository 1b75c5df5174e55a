#pragma once

#include "game/economy/wallet/bonus_gift.h"
#include "platform/engine/object_templates.h"
#include "shell/prizes/bonus_gift_prize.h"

namespace bw {

class BonusGiftPrizeHolder;

// The tournament's prize cells: one prize's picture by its kind with its quantity, the bubble of a place's
// prizes and the row of the prizes being claimed.
inline constexpr const char* kTournamentPrizeCellTemplate = "TournamentPrizeCell";

BonusGiftAmounts tournamentPrizeAmounts(const BonusGift& gift);
// The cell and the prize bubble (TournamentPlayerRow::kInfoTemplate).
void registerTournamentPrizeCells(engine::ObjectTemplates& templates);
// Four cells side by side under the parent, each made from the cell template.
BonusGiftPrizeHolder& addTournamentPrizeHolder(engine::GameObject& parent, float x, float y);
// Points each cell's picture at the one its kind shows, for the prizes' flights.
void pointCellsAtTheirPictures(BonusGiftPrizeHolder& holder);

}  // namespace bw
