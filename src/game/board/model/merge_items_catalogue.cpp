#include "game/board/model/merge_items_catalogue.h"

#include <atomic>
#include <stdexcept>

namespace bw {

namespace {

std::atomic<const IMergeItemsCatalogue*> installedCatalogue{nullptr};

}  // namespace

const IMergeItemsCatalogue& MergeItemsCatalogue::current() {
    const IMergeItemsCatalogue* catalogue = installedCatalogue.load();
    if (!catalogue) throw std::logic_error("MergeItemsCatalogue: no item catalogue is installed");
    return *catalogue;
}

bool MergeItemsCatalogue::isInstalled() {
    return installedCatalogue.load() != nullptr;
}

void MergeItemsCatalogue::install(const IMergeItemsCatalogue* catalogue) {
    installedCatalogue.store(catalogue);
}

}  // namespace bw
