#pragma once

namespace bw {

namespace engine {
class SceneManager;
}

// Registers the scenes "SocialLogIn" and "MergeProfilesPopUp".
void registerSocialPopUpDesigns(engine::SceneManager& scenes);

}  // namespace bw
