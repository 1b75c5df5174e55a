#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/board/model/merge_produced_items.h"

namespace bw::test {

// Production written as in the design tables: entries separated by blanks, each "group:level" or
// "group{level:weight,...}", optionally followed by "*N" for N repetitions.
// One entry: serialize id -> weight ("group:level" is the single weight 100).
using WeightTable = std::map<std::string, int>;
std::vector<WeightTable> parseEntries(const std::string& notation);

// The prepared weights of a weighted description, summed by serialize id.
WeightTable preparedWeights(const MergeProducedItems& produced);
// The serialize ids of a prepared fixed list, in order.
std::vector<std::string> fixedListIds(const MergeProducedItems& produced);
// The prepared weights of each entry of a sequence of weighted choices, in order.
std::vector<WeightTable> sequenceWeights(const MergeProducedItems& produced);
// "group:level" entries of a notation, for fixed lists.
std::vector<std::string> parseIds(const std::string& notation);

}  // namespace bw::test
