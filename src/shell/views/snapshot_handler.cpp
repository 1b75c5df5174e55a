/*
 * Captures one camera frame through a render texture that this object owns. A request attaches a
 * pending texture and arms a flag; the camera's post-render listener then turns it into the
 * finished texture and calls back, and reading it releases it. The camera stays pointed at the
 * texture until that release. Separate methods swap the camera's settings and restore them.
 */
#include "shell/views/snapshot_handler.h"

#include "platform/engine/log.h"
#include "platform/render/world_render_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bw {

void SnapshotHandler::CameraParams::setParams(render::WorldCamera& camera) const {
    camera.backgroundColor = backgroundColor;
    camera.clearFlags = clearFlags;
    camera.cullingMask = cullingMask;
}

// The camera holds a plain pointer to the texture and a listener capturing this, so both must go
// first.
SnapshotHandler::~SnapshotHandler() {
    releaseTexture();
    stopListening();
}

// 2048 x 1000 is halved to 1024 x 500, and 800 x 600 stays. Rounding down can bring a very thin
// side to 0 (5000 x 2 gives a height of 0), which takeSnapshot refuses.
render::PixelSize SnapshotHandler::getTextureSize(Vector2 realSize) {
    const float longer = std::max(realSize.x, realSize.y);
    const float scale = longer > MAX_SIZE ? MAX_SIZE / longer : 1.0f;
    return {static_cast<int>(std::floor(realSize.x * scale)), static_cast<int>(std::floor(realSize.y * scale))};
}

void SnapshotHandler::takeSnapshot(Vector2 panelSize, CallbackVoid callback) {
    render::WorldCamera* camera = targetCamera.get();
    render::WorldRenderSystem* system = render::WorldRenderSystem::tryCurrent();
    const render::PixelSize size = getTextureSize(panelSize);
    if (!camera || !system || size.width < 1 || size.height < 1) {
        engine::Log::error(fmt::format("SnapshotHandler: cannot take a snapshot of {} x {} (camera: {}, renderer: {})",
                                       panelSize.x, panelSize.y, camera != nullptr, system != nullptr));
        return;
    }
    // This clears finalCallback_, so it must precede storing the new one. A replaced request's
    // callback is dropped without being called.
    releaseTexture();
    finalCallback_ = std::move(callback);
    pendingTexture_ = std::make_unique<render::RenderTexture>(system->renderer(), size);
    camera->setTargetTexture(pendingTexture_.get());
    listenTo(*camera);
    takeSnapshotOnNextFrame_ = true;
}

void SnapshotHandler::onCameraRendered() {
    // The listener stays registered between snapshots; the flag lets only the requested frame
    // through.
    if (!takeSnapshotOnNextFrame_) return;
    takeSnapshotOnNextFrame_ = false;
    // The texture is moved before the callback runs, so the callback can already call
    // getRenderedSprite.
    renderTexture_ = std::move(pendingTexture_);
    // Taken out of the member first, so that a callback requesting another snapshot does not have
    // its new callback erased.
    CallbackVoid callback = std::move(finalCallback_);
    finalCallback_ = nullptr;
    if (callback) callback();
}

render::Image SnapshotHandler::getRenderedSprite() {
    render::WorldCamera* camera = targetCamera.get();
    if (!renderTexture_ || !camera) {
        engine::Log::error("SnapshotHandler: no rendered snapshot to read");
        releaseTexture();
        return {};
    }
    render::Image picture = renderTexture_->readViewport(camera->viewport());
    releaseTexture();
    return picture;
}

void SnapshotHandler::releaseTexture() {
    if (render::WorldCamera* camera = targetCamera.get()) {
        const render::RenderTexture* target = camera->targetTexture();
        // A texture that someone else set on the camera is left in place.
        if (target && (target == pendingTexture_.get() || target == renderTexture_.get())) {
            camera->setTargetTexture(nullptr);
        }
    }
    takeSnapshotOnNextFrame_ = false;
    finalCallback_ = nullptr;
    pendingTexture_.reset();
    renderTexture_.reset();
}

void SnapshotHandler::enableCamera(bool isEnabled) {
    if (render::WorldCamera* camera = targetCamera.get()) camera->setEnabled(isEnabled);
}

void SnapshotHandler::configureCameraParams() {
    render::WorldCamera* camera = targetCamera.get();
    if (!camera) return;
    // Saved once only: a second call would otherwise store the black settings as the ones to
    // restore.
    if (!cachedParams_) cachedParams_ = CameraParams{camera->backgroundColor, camera->clearFlags, camera->cullingMask};
    enableCamera(false);
    CameraParams{render::Color::black(), render::CameraClearFlags::SolidColor, 0}.setParams(*camera);
    enableCamera(true);
}

void SnapshotHandler::returnCameraParams() {
    enableCamera(false);
    if (render::WorldCamera* camera = targetCamera.get(); camera && cachedParams_) cachedParams_->setParams(*camera);
    enableCamera(true);
}

void SnapshotHandler::listenTo(render::WorldCamera& camera) {
    // Listening twice to one camera would leave a listener that listenerId_ no longer names.
    if (listenedCamera_.get() == &camera) return;
    stopListening();
    listenerId_ = camera.addPostRenderListener([this] { onCameraRendered(); });
    listenedCamera_ = &camera;
}

void SnapshotHandler::stopListening() {
    if (render::WorldCamera* camera = listenedCamera_.get()) camera->removePostRenderListener(listenerId_);
    listenedCamera_.reset();
}

}  // namespace bw
