#pragma once

#include <cstdint>
#include <string>

namespace bw {

enum class LoadingSceneStyle : std::int32_t { LoadingDoNotCover = 0, Loading = 1, LoadingLevel = 2 };

// The scene opened for a load of this style: "Loading" or "LoadingLevel" (LoadingDoNotCover opens as "Loading").
std::string loadingSceneName(LoadingSceneStyle style);

}  // namespace bw
