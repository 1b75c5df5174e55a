/*
 * Keeps one process-wide catalogue pointer that is installed, tested and read atomically.
 */
#include "game/board/model/merge_items_catalogue.h"

#include <atomic>
#include <stdexcept>

namespace bw {

namespace {

// A current() slot (core/runtime/current_slot.h), atomic: the board's workers read the catalogue.
std::atomic<const IMergeItemsCatalogue*>& installedCatalogue() {
    // Being local to the function, the slot is ready at its first use, whatever the initialisation
    // order of other statics.
    static std::atomic<const IMergeItemsCatalogue*> catalogue{nullptr};  // current() slot.
    return catalogue;
}

}  // namespace

const IMergeItemsCatalogue& MergeItemsCatalogue::current() {
    // Loaded once, so the pointer tested is also the one returned.
    const IMergeItemsCatalogue* catalogue = installedCatalogue().load();
    if (!catalogue) throw std::logic_error("MergeItemsCatalogue: no item catalogue is installed");
    return *catalogue;
}

bool MergeItemsCatalogue::isInstalled() {
    return installedCatalogue().load() != nullptr;
}

void MergeItemsCatalogue::install(const IMergeItemsCatalogue* catalogue) {
    installedCatalogue().store(catalogue);
}

}  // namespace bw
