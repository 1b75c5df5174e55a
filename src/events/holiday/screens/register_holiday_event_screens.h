#pragma once

namespace bw {

namespace engine {
class SceneManager;
}

// Every pop-up of the holiday event: its offer's pop-up.
void registerHolidayEventScreens(engine::SceneManager& scenes);

}  // namespace bw
