#pragma once

#include "core/callbacks/signals.h"
#include "core/utils/vector2.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/render/geometry.h"
#include "platform/render/render_backend.h"
#include "town/map/data/map_data_enums.h"
#include "town/map/data/ser_camera_border_info.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace bw {

class IsoTransform;

namespace render {
class WorldCamera;
}
namespace ui {
class PointerState;
}

// Owns the town map's orthographic camera (a WorldCamera on the same object) and turns the pointer into camera
// moves, zoom, and clicks on map objects: a drag with a short glide, a pinch or wheel zoom with a springy
// over-zoom, a diamond of four border lines that the map data widens day by day, following an object, and
// click against long click. Screen points here are pixels with y up from the screen's bottom edge; the
// pointer's pixels (y down) are turned over as they are read. One step per frame.
class IsoInput : public engine::Component {
public:
    enum class Gesture { None = 0, MouseDown = 1, Drag = 2, Zoom = 3 };
    enum class InputSource { None = 0, Mouse = 1, Touch = 2 };
    using AllowClick = std::function<bool(IsoTransform&)>;
    using CallbackVoid = std::function<void()>;

    // y = slope * x + intercept, in screen space.
    struct Line {
        float slope = 0.0f;
        float intercept = 0.0f;
    };

    // What the camera reads of the screen and the pointer each frame; by default the current UI system's.
    struct Environment {
        const ui::PointerState* pointer = nullptr;  // none: no input this frame
        render::PixelSize screen;
        render::RectF safeArea;  // pixels, y down
        bool pointerOverUi = false;
        // A developer overlay control holds the pointer (development builds): the camera does nothing.
        bool overlayHoldsPointer = false;
        // The UI takes every touch (a scene switch under way, a pop-up open on the active scene): no gesture
        // is handled, not even an ongoing drag; the glide, the zoom animation and following go on.
        bool uiHoldsInput = false;
        double time = 0.0;  // scaled seconds
        float deltaTime = 0.0f;
    };

    static constexpr float ScreenHeight = 1080.0f;
    static constexpr float MinZoomIsoHeight = 22.0f;
    static constexpr float MaxZoomIsoHeight = 12.0f;
    static constexpr float WheelZoomSpeed = 0.3f;
    static constexpr float ZoomTime = 0.3f;
    static constexpr float StartZoomLevel = 0.5f;
    static constexpr float OverZoomMin = 0.5f;
    static constexpr float OverZoomMax = 0.2f;
    static constexpr float FingerZoomSpeed = 2.0f;
    static constexpr float MoveDiff = 30.0f;
    static constexpr float CameraTime = 0.3f;
    static constexpr float DragFlyCoef = 0.5f;
    static constexpr float MaxFly = 25.0f;
    static constexpr float TOLERANCE = 0.0001f;
    static constexpr float kLongClickTime = 0.4f;
    static constexpr float kArrivalDistance = 0.13f;
    static constexpr float kTopBottomSlope = 0.49999887f;
    static constexpr float kLeftRightSlope = -0.49999899f;
    static constexpr float kWidthClampDivisor = 2.0000045f;
    // Every layer but layer 2.
    static constexpr std::uint32_t kPointerLayerMask = ~std::uint32_t{4};

    IsoInput();

    static IsoInput* currentInput();
    // Whether the UI holds all input now: a scene is loading, or a pop-up is open on the active scene.
    static bool uiHoldsAllInput();
    static void setCurrentInput(IsoInput* input);
    static void setIgnoreInput(bool value);

    void setCameraPosition(engine::Vector3 position, bool animate, CallbackVoid callback = {});
    engine::Vector3 getCameraPosition() const;
    void centerCameraOn(const IsoTransform& object, bool animated);
    void followTransform(IsoTransform* object);
    void updateFollow(bool immediate);

    void setZoomLevel(float level, bool animate);
    void setTemporaryZoomLevel(float level);
    void removeTemporaryZoomLevel();
    static float getMinZoomLevel() { return 1.0f; }
    void stopZoomAnimation() { nextZoomLevel_ = zoomLevel_; }

    void setCameraBorders(std::vector<SerCameraBorderInfo> borders) { cameraBorder_ = std::move(borders); }
    void setDay(int day);

    // (cx - w, cy - h, 2w, 2h) in screen space.
    render::RectF getCameraSize() const;
    float getCameraZoom() const;
    // The object whose hit shape lies under a screen point (pixels, y up).
    IsoTransform* getObjectAtCoordinates(Vector2 screenPoint, std::uint32_t layerMask) const;

    static Line createLine(engine::Vector3 point, float slope) { return {slope, point.y - slope * point.x}; }
    static Vector2 linesIntersection(Line a, Line b);
    static float getZPosition(float y) { return 1.6f * y - 100.0f; }

    Gesture lastGesture() const { return lastGesture_; }
    float zoomLevelNow() const { return zoomLevel_; }
    float nextZoomLevelNow() const { return nextZoomLevel_; }
    float dragSpeed() const { return dragSpeed_; }
    float minZoomCameraSize() const { return minZoomCameraSize_; }
    float maxZoomCameraSize() const { return maxZoomCameraSize_; }
    bool hasPendingCallback() const { return static_cast<bool>(nextCameraPositionCallback_); }
    engine::Vector3 cameraVelocityNow() const { return cameraVelocity_; }
    engine::Vector3 glideTarget() const { return nextCameraPosition_; }
    bool bordersRegistered() const { return borderInited_; }
    // Corners: left, top, bottom and right of the diamond.
    Vector2 cornerTL() const { return cameraTl_; }
    Vector2 cornerTR() const { return cameraTr_; }
    Vector2 cornerBL() const { return cameraBl_; }
    Vector2 cornerBR() const { return cameraBr_; }

    bool ignoreDrag = false;
    bool ignoreZoom = false;
    bool ignoreInput = false;
    AllowClick tutorialAllowClick;
    SignalVoid signalUnhadledClick;
    // Replaces where the screen and the pointer are read from (tests); read once at once.
    void setEnvironment(std::function<Environment()> source);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    render::WorldCamera& camera() const;
    static Environment defaultEnvironment();
    double now() const { return frame_.time; }
    float screenScale() const;
    float screenWidth() const;
    // The pointer's pixels turned to y up.
    Vector2 toScreen(render::Vec2 pixels) const;

    void handleGesture();
    void reset();
    bool zoomCheck();
    bool mouseClickCheck();
    bool touchClickCheck();
    bool clickCheck();
    void pressCheck();
    void pressStart();
    void pressEnd();
    void decideClick();
    void dragCheck();
    void dragMove(Vector2 position);
    void dragStep();
    void glideAfterRelease();
    void pinchStep();

    void setZoom(float level);
    void zoomAnimationStep();
    void glideStep();
    engine::Vector3 fixPosition(engine::Vector3 position) const;
    // Whether the camera counts as arrived.
    bool positionStep(engine::Vector3 position, bool animate);
    void placeCamera(engine::Vector3 position);
    void registerBorder(CameraBorder side, engine::Vector3 isoPoint);

    engine::Ref<render::WorldCamera> camera_;
    std::function<Environment()> environment_;
    Environment frame_;

    Vector2 pointA_;
    int pointATouchId_ = -1;
    Vector2 pointB_;
    int pointBTouchId_ = -1;
    float lastZoomFingerDiff_ = 0.0f;
    Vector2 pointASaved_;
    double pointASavedTime_ = 0.0;
    Vector2 pointADrag_;
    double pointADragTime_ = 0.0;
    Gesture lastGesture_ = Gesture::None;
    InputSource lastInput_ = InputSource::None;
    engine::Ref<IsoTransform> follow_;
    bool borderInited_ = false;
    engine::Vector3 cameraStartPosition_;
    bool hasStartPositionSet_ = false;
    Line cameraIsoTop_, cameraIsoBottom_, cameraIsoLeft_, cameraIsoRight_;
    bool sideSeen_[4] = {false, false, false, false};
    bool missingSideLogged_ = false;
    float dragSpeed_ = 0.0f;
    float minZoomCameraSize_ = 0.0f;
    float maxZoomCameraSize_ = 0.0f;
    float zoomLevel_ = 0.0f;
    float nextZoomLevel_ = 0.0f;
    bool isTemporaryZoomOn_ = false;
    float temporaryZoomLevel_ = 0.0f;
    float temporaryPreviousZoomLevel_ = 0.0f;
    float zoomVelocity_ = 0.0f;
    engine::Vector3 cameraVelocity_;
    double mouseDownTime_ = 0.0;
    engine::Vector3 nextCameraPosition_;
    CallbackVoid nextCameraPositionCallback_;
    engine::Ref<IsoTransform> holdingMouseAt_;
    Vector2 cameraTl_, cameraTr_, cameraBl_, cameraBr_;
    std::vector<SerCameraBorderInfo> cameraBorder_;
};

}  // namespace bw
