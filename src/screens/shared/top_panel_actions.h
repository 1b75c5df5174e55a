#pragma once

#include <optional>

#include "game/economy/analytics/economy_analytics.h"
#include "platform/engine/ref.h"
#include "screens/shared/top_panel.h"

namespace bw {

// What the panel's buttons open on whichever scene is active when they are tapped: coins the task pop-up (on a
// scene that hosts it), energy the energy flow, experience the level pop-up, crystals and shop the store with the
// panel's referer.
TopPanel::Actions activeSceneTopPanelActions(engine::Ref<TopPanel> panel);

// The live event of the active scene's tasks, when it hosts task pop-ups and has tasks; none otherwise.
std::optional<InGameEventInfo> activeSceneTaskEventInfo();

}  // namespace bw
