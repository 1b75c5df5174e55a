/*
 * Maps a loading style to a scene name; every style except LoadingLevel gives "Loading".
 */
#include "shell/loading_scene/loading_scene_style.h"

namespace bw {

std::string loadingSceneName(LoadingSceneStyle style) {
    return style == LoadingSceneStyle::LoadingLevel ? "LoadingLevel" : "Loading";
}

}  // namespace bw
