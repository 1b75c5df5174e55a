#include "core/utils/u_random.h"

namespace bw {

namespace {
std::shared_ptr<IRandomSource>& sharedSourceSlot() {
    static std::shared_ptr<IRandomSource> slot =
        std::make_shared<MersenneRandomSource>(MersenneRandomSource::unseeded());
    return slot;
}
}  // namespace

IRandomSource& URandom::sharedSource() {
    return *sharedSourceSlot();
}

void URandom::setSharedSource(std::shared_ptr<IRandomSource> source) {
    if (source) sharedSourceSlot() = std::move(source);
}

}  // namespace bw
