/*
 * Turns the tests' production notation into weight tables, and reads the catalogue's own
 * production descriptions into the same shapes, so a test can compare the two with plain equality.
 * parseEntries expands repetitions and passes each bare token to parseEntry, and parseIds narrows
 * the result to single names. On the reading side, an item whose weak pointer no longer locks
 * becomes "(missing)", so it shows up as a mismatch.
 */
#include "game/content/catalogue/catalogue_notation.h"

#include <sstream>
#include <stdexcept>

namespace bw::test {

namespace {

WeightTable parseEntry(const std::string& entry) {
    const auto brace = entry.find('{');
    if (brace == std::string::npos) return {{entry, 100}};
    const std::string group = entry.substr(0, brace);
    WeightTable weights;
    // The length leaves out both braces: "tool{0:70,1:30}" has 15 characters with the brace at 4,
    // so 9 characters, "0:70,1:30", remain.
    std::stringstream pairs(entry.substr(brace + 1, entry.size() - brace - 2));
    std::string pair;
    while (std::getline(pairs, pair, ',')) {
        const auto colon = pair.find(':');
        weights[group + ":" + pair.substr(0, colon)] += std::stoi(pair.substr(colon + 1));
    }
    return weights;
}

}  // namespace

std::vector<WeightTable> parseEntries(const std::string& notation) {
    std::vector<WeightTable> entries;
    std::stringstream tokens(notation);
    std::string token;
    while (tokens >> token) {
        int times = 1;
        if (const auto repeat = token.find('*'); repeat != std::string::npos) {
            times = std::stoi(token.substr(repeat + 1));
            token = token.substr(0, repeat);
        }
        for (int i = 0; i < times; ++i) entries.push_back(parseEntry(token));
    }
    return entries;
}

std::vector<std::string> parseIds(const std::string& notation) {
    std::vector<std::string> ids;
    for (const WeightTable& entry : parseEntries(notation)) {
        // A braced entry with two levels has no single id to give, so it is rejected.
        if (entry.size() != 1) throw std::invalid_argument("a fixed entry names one item: " + notation);
        ids.push_back(entry.begin()->first);
    }
    return ids;
}

WeightTable preparedWeights(const MergeProducedItems& produced) {
    WeightTable weights;
    for (const ItemProbabilityPair& pair : produced.probabilityPairs) {
        const MergeItemPtr item = pair.item.lock();
        weights[item ? item->serializeId() : "(missing)"] += pair.probability;
    }
    return weights;
}

std::vector<std::string> fixedListIds(const MergeProducedItems& produced) {
    std::vector<std::string> ids;
    for (const ItemProbabilityPair& pair : produced.probabilityPairs) {
        const MergeItemPtr item = pair.item.lock();
        ids.push_back(item ? item->serializeId() : "(missing)");
    }
    return ids;
}

std::vector<WeightTable> sequenceWeights(const MergeProducedItems& produced) {
    std::vector<WeightTable> entries;
    // A description without nested entries gives an empty list, which cannot equal a non-empty
    // expected sequence.
    if (!produced.getFixedItems()) return entries;
    for (const auto& nested : *produced.getFixedItems()) entries.push_back(preparedWeights(*nested));
    return entries;
}

}  // namespace bw::test
