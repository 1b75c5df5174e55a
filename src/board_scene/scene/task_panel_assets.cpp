/*
 * Picks a task's portrait name by the hero's enum value.
 */
#include "board_scene/scene/task_panel_assets.h"

#include <cstddef>

#include <fmt/format.h>

#include "platform/engine/log.h"

namespace bw {

std::string TaskPanelAssets::getHeroSprite(BoardTaskHero hero) const {
    if (heroSprites.empty()) {
        engine::Log::error(fmt::format("[TaskPanelAssets] No portraits for the hero {}", static_cast<int>(hero)));
        return {};
    }
    // A negative value turns into a huge size_t, so the single upper bound check also sends it to
    // the first portrait.
    const auto index = static_cast<std::size_t>(hero);
    return index < heroSprites.size() ? heroSprites[index] : heroSprites.front();
}

}  // namespace bw
