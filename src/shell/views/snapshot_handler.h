#pragma once

#include "core/callbacks/callback_types.h"
#include "core/utils/vector2.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/image.h"
#include "platform/render/render_texture.h"
#include "platform/render/world_camera.h"

#include <memory>
#include <optional>

namespace bw {

// Renders what one world camera sees into an off-screen texture once and hands the picture back.
// A snapshot goes: requested (texture attached) -> rendered (callback) -> read (texture released).
class SnapshotHandler : public engine::Component {
public:
    static constexpr int MAX_SIZE = 1024;

    struct CameraParams {
        render::Color backgroundColor;
        render::CameraClearFlags clearFlags = render::CameraClearFlags::SolidColor;
        std::uint32_t cullingMask = 0;

        void setParams(render::WorldCamera& camera) const;
    };

    ~SnapshotHandler() override;

    engine::Ref<render::WorldCamera> targetCamera;

    // Renders the camera's next frame into a texture sized for the panel (see getTextureSize), then calls
    // back once. A new request replaces a pending one. Without a camera, a world render system or a usable
    // size, logs an error and requests nothing.
    void takeSnapshot(Vector2 panelSize, CallbackVoid callback);
    // The rendered picture within the camera's viewport; releases the texture. Empty (with an error logged)
    // when nothing was rendered.
    render::Image getRenderedSprite();
    // The longer side is at most MAX_SIZE pixels; the aspect stays.
    static render::PixelSize getTextureSize(Vector2 realSize);
    // Releases the texture, detaches it from the camera and drops a pending request.
    void releaseTexture();
    void enableCamera(bool isEnabled);
    // Saves the camera's settings the first time, then sets it to draw nothing but a black background.
    void configureCameraParams();
    // Puts the saved settings back, when there are any.
    void returnCameraParams();

    bool takeSnapshotOnNextFrame() const { return takeSnapshotOnNextFrame_; }
    // The texture holding the last rendered picture, until it is read or released.
    const render::RenderTexture* renderTexture() const { return renderTexture_.get(); }
    const std::optional<CameraParams>& cachedParams() const { return cachedParams_; }

private:
    void listenTo(render::WorldCamera& camera);
    void stopListening();
    void onCameraRendered();

    bool takeSnapshotOnNextFrame_ = false;
    std::unique_ptr<render::RenderTexture> pendingTexture_;
    std::unique_ptr<render::RenderTexture> renderTexture_;
    CallbackVoid finalCallback_;
    std::optional<CameraParams> cachedParams_;
    engine::Ref<render::WorldCamera> listenedCamera_;
    render::WorldCamera::ListenerId listenerId_ = 0;
};

}  // namespace bw
