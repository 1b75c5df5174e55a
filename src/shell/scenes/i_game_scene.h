#pragma once

#include <string>

namespace bw {

class ISceneLoadingWidget;

// What the application framework asks of the scene shown now.
class IGameScene {
public:
    virtual ~IGameScene() = default;
    // None when the scene has no loading indicator.
    virtual ISceneLoadingWidget* loadingIndicator() = 0;
    virtual void showToast(const std::string& text) = 0;
};

}  // namespace bw
