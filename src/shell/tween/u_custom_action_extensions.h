#pragma once

#include "shell/tween/iu_custom_action.h"
#include "shell/tween/u_tween_manager.h"
#include "shell/tween/u_tweenable.h"

namespace bw::UCustomActionExtensions {

// The custom action's value on the node, read at once.
template <typename TValue>
TValue getValue(UTweenable& node, IUCustomAction<TValue>& action) {
    action.setNode(node);
    return action.getValue();
}

// Writes the custom action's value on the node at once.
template <typename TValue>
void setValue(UTweenable& node, IUCustomAction<TValue>& action, TValue value) {
    action.setNode(node);
    action.setValue(std::move(value));
}

// Stops every action of the custom action's kind on the node.
inline void stopAllActionsByField(UTweenManager& tween, UTweenable* node, const IUCustomAction<>& action) {
    tween.stopAllActionsByField(node, action.field());
}

}  // namespace bw::UCustomActionExtensions
