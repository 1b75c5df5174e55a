#include "core/utils/u_random.h"

#include "platform/engine/engine.h"

namespace bw {

namespace {

// Draws from the running engine's shared generator; without an engine, from a generator of its own.
class EngineRandomSource final : public IRandomSource {
public:
    std::int32_t range(std::int32_t minInclusive, std::int32_t maxExclusive) override {
        if (auto* engine = engine::Engine::tryCurrent()) return engine->random().range(minInclusive, maxExclusive);
        return fallback_.range(minInclusive, maxExclusive);
    }

private:
    MersenneRandomSource fallback_ = MersenneRandomSource::seededFromEntropy();
};

std::shared_ptr<IRandomSource>& sharedSourceSlot() {
    // current() slot (core/runtime/current_slot.h); tests install seeded or scripted sources.
    static std::shared_ptr<IRandomSource> slot = std::make_shared<EngineRandomSource>();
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
