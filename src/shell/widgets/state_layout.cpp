/*
 * Switches a set of objects between named states. rebuildCache works out from the variants which
 * objects each state must hide and where each state name sits in the list. setState records the
 * wanted name, and refreshActiveStateView applies it once start has run. After a change to
 * variants, rebuildCache must run again before the next refresh, since the hide lists and
 * positions come from the last rebuild.
 */
#include "shell/widgets/state_layout.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

#include <algorithm>

namespace bw {

namespace {

// The slot fills the high 32 bits and the generation the low ones, so slot 3 with generation 2
// gives 0x0000000300000002. Objects that share a slot but differ in generation get different ids.
std::uint64_t identityOf(const engine::GameObject& object) {
    return (static_cast<std::uint64_t>(object.identitySlot()) << 32) | object.identityGeneration();
}

}  // namespace

void StateLayout::setState(std::string_view newState) {
    if (activeState_ && *activeState_ == newState) return;
    activeState_ = std::string(newState);
    // Before start the name is only stored, so of several early calls the last one is applied.
    if (isStartCalled_) refreshActiveStateView();
}

void StateLayout::start() {
    isStartCalled_ = true;
    refreshActiveStateView();
}

// Works in two passes, because a state's hide list depends on what all the states show. If A shows
// x and y, and B shows y and z, the first pass gathers x, y, z, and the second makes A hide z and
// B hide x.
void StateLayout::rebuildCache() {
    variantsCache_.clear();
    std::vector<std::pair<std::uint64_t, engine::Ref<engine::GameObject>>> shown;
    for (std::size_t position = 0; position < variants.size(); ++position) {
        StateLayoutVariant& variant = variants[position];
        // When two variants share an id, the later one replaces the earlier in the lookup, though
        // the objects of both still count as shown.
        variantsCache_[variant.id] = position;
        variant.visibleTransformIds.clear();
        variant.hideNodes.clear();
        for (const StateLayoutNode& node : variant.visibleNodes) {
            const engine::GameObject* object = node.transform.get();
            if (!object) continue;
            const std::uint64_t id = identityOf(*object);
            variant.visibleTransformIds.push_back(id);
            const bool known =
                std::any_of(shown.begin(), shown.end(), [id](const auto& entry) { return entry.first == id; });
            if (!known) shown.emplace_back(id, node.transform);
        }
    }
    for (StateLayoutVariant& variant : variants) {
        const auto& visible = variant.visibleTransformIds;
        for (const auto& [id, object] : shown) {
            if (std::find(visible.begin(), visible.end(), id) == visible.end()) variant.hideNodes.push_back(object);
        }
    }
}

void StateLayout::refreshActiveStateView() {
    if (!activeState_) return;
    const auto found = variantsCache_.find(*activeState_);
    // The range check covers a variants list that has shrunk since the last rebuild.
    if (found == variantsCache_.end() || found->second >= variants.size()) {
        engine::Log::error("Missing layout state " + *activeState_);
        return;
    }
    const StateLayoutVariant& variant = variants[found->second];
    for (const auto& hidden : variant.hideNodes) {
        if (engine::GameObject* object = hidden.get()) object->setActive(false);
    }
    for (const StateLayoutNode& node : variant.visibleNodes) {
        engine::GameObject* object = node.transform.get();
        if (!object) continue;
        object->setActive(true);
        // In this mode nodes are still shown and hidden, but their positions, sizes and sprites
        // are left alone.
        if (debugOnlyVisibility) continue;
        if (node.changePosition) object->transform().setLocalPosition(node.localPosition);
        if (node.changeSize) {
            if (auto* widget = object->getComponent<ui::Widget>()) widget->setSize(node.size.width, node.size.height);
        }
        if (node.changeSprite) {
            if (auto* sprite = object->getComponent<ui::Sprite>()) sprite->setSprite(node.sprite);
        }
    }
}

StateLayoutVariant showingState(std::string_view id, std::initializer_list<engine::GameObject*> shown) {
    StateLayoutVariant state;
    state.id = std::string(id);
    for (engine::GameObject* object : shown) {
        StateLayoutNode node;
        node.transform = object;
        // The change flags stay false, so entering the state leaves position, size and sprite
        // untouched.
        state.visibleNodes.push_back(node);
    }
    return state;
}

StateLayout& addStateLayout(engine::GameObject& object, std::vector<StateLayoutVariant> variants) {
    auto* layout = object.addComponent<StateLayout>();
    layout->variants = std::move(variants);
    // A rebuild made by awake during addComponent would have found no variants, so the cache is
    // built here once they are in place.
    layout->rebuildCache();
    return *layout;
}

}  // namespace bw
