#pragma once

#include "platform/engine/component.h"
#include "platform/render/camera.h"
#include "platform/render/color.h"
#include "platform/render/geometry.h"
#include "platform/render/render_backend.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace bw::render {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic camera in the scene, looking down -z at a y-up world from its object's position. It draws the
// sprite renderers whose layer is in its culling mask, into its target texture when it has one, else onto the
// screen. Cameras draw in ascending `drawOrder` (kept below the UI's layer).
class WorldCamera : public engine::Component {
public:
    using ListenerId = std::uint64_t;

    WorldCamera();
    ~WorldCamera() override;

    float orthographicSize() const { return orthographicSize_; }
    // Sizes that are not positive are refused (std::invalid_argument).
    void setOrthographicSize(float halfHeight);
    // The part of the target drawn into, 0..1 of its width and height from its top-left.
    RectF viewport() const { return viewport_; }
    void setViewport(RectF viewport) { viewport_ = viewport; }

    Color backgroundColor = Color::black();
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    std::uint32_t cullingMask = ~0u;
    int drawOrder = 0;

    RenderTexture* targetTexture() const { return target_; }
    // The texture is not owned and must outlive its use as target; none draws onto the screen.
    void setTargetTexture(RenderTexture* texture) { target_ = texture; }

    bool drawsLayer(int layer) const;
    // The projection onto a target of `targetSize` pixels.
    OrthographicCamera projection(PixelSize targetSize) const;

    // Listeners run after each frame this camera has rendered, in the order added; one may remove itself or
    // another while it runs.
    ListenerId addPostRenderListener(std::function<void()> listener);
    void removePostRenderListener(ListenerId id);
    void notifyRendered();

    // Every camera that exists, enabled or not, in creation order.
    static const std::vector<WorldCamera*>& all();

private:
    struct Listener {
        ListenerId id;
        std::function<void()> run;
    };

    float orthographicSize_ = 5.0f;
    RectF viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    RenderTexture* target_ = nullptr;
    std::vector<Listener> listeners_;
    ListenerId nextListenerId_ = 1;
};

}  // namespace bw::render
