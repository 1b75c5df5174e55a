#pragma once

namespace bw {

// A scene's loading indicator: each show is balanced by a hide.
class ISceneLoadingWidget {
public:
    virtual ~ISceneLoadingWidget() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
};

}  // namespace bw
