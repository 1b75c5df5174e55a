#pragma once

namespace bw {

namespace engine {
class SceneManager;
}

// "EditProfilePopUp", "ChangePlayerNamePopUp" and "PlayerAvatarPopUp".
void registerProfileScreens(engine::SceneManager& scenes);

}  // namespace bw
