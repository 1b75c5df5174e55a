#pragma once

namespace bw {

namespace engine {
class ObjectTemplates;
class SceneManager;
}  // namespace engine

// The weekend tournament's leaderboard pop-up, its rows, prize cells and town button.
void registerTournamentEventScreens(engine::SceneManager& scenes, engine::ObjectTemplates& templates);

}  // namespace bw
