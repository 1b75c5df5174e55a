#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// One node of a state: the object shown, and optionally its position, its widget's size and its sprite.
struct StateLayoutNode {
    engine::Ref<engine::GameObject> transform;
    bool changePosition = false;
    engine::Vector3 localPosition;
    bool changeSize = false;
    struct Size {
        int width = 0;
        int height = 0;
    } size;
    bool changeSprite = false;
    std::string sprite;
};

// One named state: the nodes it shows; the objects it hides are worked out when the layout is built.
struct StateLayoutVariant {
    std::string id;
    std::vector<StateLayoutNode> visibleNodes;
    std::vector<engine::Ref<engine::GameObject>> hideNodes;
    std::vector<std::uint64_t> visibleTransformIds;
};

// An enumeration whose value names are the states of a layout: stateName(value) names a value.
template <typename E>
concept StateLayoutEnum = std::is_enum_v<E> && requires(E value) {
    { stateName(value) } -> std::convertible_to<std::string_view>;
};

// Named visual states of a widget tree: a state shows its nodes (with their positions, sizes and sprites) and
// hides every object that another state shows and it does not; objects no state names are left alone.
class StateLayout : public engine::Component {
public:
    // Applied at once once the layout has started, else at its start; the active state again does nothing.
    void setState(std::string_view newState);
    template <StateLayoutEnum E>
    void setState(E enumValue) {
        setState(std::string_view(stateName(enumValue)));
    }
    // Applies the active state again.
    void flush() { refreshActiveStateView(); }
    void rebuildCache();

    const std::optional<std::string>& activeState() const { return activeState_; }

    std::vector<StateLayoutVariant> variants;
    std::string enumType;
    bool debugOnlyVisibility = false;

protected:
    void awake() override { rebuildCache(); }
    void start() override;

private:
    void refreshActiveStateView();

    // State name -> position in variants.
    std::map<std::string, std::size_t, std::less<>> variantsCache_;
    std::optional<std::string> activeState_;
    bool isStartCalled_ = false;
};

// The state `id` that shows the objects where they are.
StateLayoutVariant showingState(std::string_view id, std::initializer_list<engine::GameObject*> shown);
// A layout with the given states on `object`.
StateLayout& addStateLayout(engine::GameObject& object, std::vector<StateLayoutVariant> variants);

}  // namespace bw
