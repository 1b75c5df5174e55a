#include "town/map/camera/iso_input.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/smooth_damp.h"
#include "platform/engine/transform.h"
#include "town/map/iso/iso_transform.h"
#include "town/map/iso/isometric.h"
#if BW_DEV_BUILD
#include "platform/debug_gui/debug_gui.h"
#endif
#include "platform/physics/ray_cast.h"
#include "platform/render/world_camera.h"
#include "platform/ui/pointer_state.h"
#include "platform/ui/ui_system.h"
#include "shell/scenes/game_scene.h"
#include "shell/scenes/i_scene_layer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace bw {
namespace {

IsoInput*& current() {
    // The enabled input: the slot each input fills while it is enabled.
    static IsoInput* input = nullptr;
    return input;
}

Vector2 minus(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}

float lengthOf(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float planarDistance(engine::Vector3 a, engine::Vector3 b) {
    return lengthOf({a.x - b.x, a.y - b.y});
}

bool isGone(const ui::PointerFinger* finger) {
    return !finger || finger->phase == ui::PointerPhase::Ended || finger->phase == ui::PointerPhase::Canceled;
}

constexpr const char* kSideNames[] = {"Top", "Bottom", "Left", "Right"};

}  // namespace

IsoInput::IsoInput() = default;

IsoInput* IsoInput::currentInput() {
    return current();
}

void IsoInput::setCurrentInput(IsoInput* input) {
    current() = input;
}

void IsoInput::setIgnoreInput(bool value) {
    if (IsoInput* input = current()) input->ignoreInput = value;
}

void IsoInput::awake() {
    camera_ = gameObject().getComponent<render::WorldCamera>();
    if (!camera_) camera_ = gameObject().addComponent<render::WorldCamera>();
    minZoomCameraSize_ = Isometric::IsoToScreen({0.0f, MinZoomIsoHeight, 0.0f}).y * 0.5f;
    maxZoomCameraSize_ = Isometric::IsoToScreen({0.0f, MaxZoomIsoHeight, 0.0f}).y * 0.5f;
    frame_ = environment_ ? environment_() : defaultEnvironment();
    setZoom(StartZoomLevel);
    nextZoomLevel = zoomLevel;
}

void IsoInput::onEnable() {
    current() = this;
}

void IsoInput::onDisable() {
    if (current() == this) current() = nullptr;
}

void IsoInput::setEnvironment(std::function<Environment()> source) {
    environment_ = std::move(source);
    frame_ = environment_ ? environment_() : defaultEnvironment();
}

render::WorldCamera& IsoInput::camera() const {
    return *camera_;
}

bool IsoInput::uiHoldsAllInput() {
    if (ISceneLayer::isSceneLoadingLocked()) return true;
    const GameScene* scene = GameScene::activeScene();
    return scene && !scene->children().empty();
}

IsoInput::Environment IsoInput::defaultEnvironment() {
    Environment frame;
    engine::Engine& engine = engine::Engine::current();
    frame.time = engine.time().time();
    frame.deltaTime = engine.time().deltaTime();
    if (ui::UiSystem* ui = ui::UiSystem::tryCurrent()) {
        frame.pointer = &ui->pointer();
        frame.screen = ui->screenSize();
        frame.safeArea = ui->safeArea();
        frame.pointerOverUi = ui->isPointerOverUi();
    }
    frame.uiHoldsInput = uiHoldsAllInput();
#if BW_DEV_BUILD
    if (const debug_gui::DebugGui* overlay = debug_gui::DebugGui::tryCurrent())
        frame.overlayHoldsPointer = overlay->wantsMouse();
#endif
    return frame;
}

float IsoInput::screenScale() const {
    return frame_.safeArea.height > 0.0f ? ScreenHeight / frame_.safeArea.height : 1.0f;
}

float IsoInput::screenWidth() const {
    return frame_.safeArea.width * screenScale();
}

Vector2 IsoInput::toScreen(render::Vec2 pixels) const {
    return {pixels.x, static_cast<float>(frame_.screen.height) - pixels.y};
}

void IsoInput::update() {
    frame_ = environment_ ? environment_() : defaultEnvironment();
    if (frame_.overlayHoldsPointer) return;
    if (lastGesture_ != Gesture::Zoom) zoomAnimationStep();
    if (lastGesture_ != Gesture::Drag) glideStep();
    if (follow) {
        reset();
        updateFollow(false);
        return;
    }
    if (!frame_.pointer || ignoreInput || frame_.uiHoldsInput) return;
    if (!frame_.pointerOverUi || lastGesture_ == Gesture::Drag) handleGesture();
}

void IsoInput::handleGesture() {
    switch (lastGesture_) {
        case Gesture::None:
            if (zoomCheck() || mouseClickCheck()) return;
            pressCheck();
            if (lastGesture_ == Gesture::MouseDown) mouse_down_time = now();
            return;
        case Gesture::MouseDown:
            if (zoomCheck() || clickCheck()) return;
            dragCheck();
            return;
        case Gesture::Drag:
            dragStep();
            return;
        case Gesture::Zoom:
            pinchStep();
            return;
    }
}

void IsoInput::reset() {
    lastGesture_ = Gesture::None;
    pointA_touchId = -1;
    pointB_touchId = -1;
    pressEnd();
}

bool IsoInput::zoomCheck() {
    if (ignoreZoom) return false;
    const ui::PointerState& pointer = *frame_.pointer;
    if (lastGesture_ == Gesture::None && std::abs(pointer.wheel()) > TOLERANCE) {
        zoomVelocity = 0.0f;
        nextZoomLevel = std::clamp(nextZoomLevel + pointer.wheel() * WheelZoomSpeed, 0.0f, 1.0f);
    }
    const auto& fingers = pointer.fingers();
    if (fingers.size() < 2) return false;
    lastGesture_ = Gesture::Zoom;
    lastInput = InputSource::Touch;
    pointA = toScreen(fingers[0].position);
    pointA_touchId = fingers[0].id;
    pointB = toScreen(fingers[1].position);
    pointB_touchId = fingers[1].id;
    lastZoomFingerDiff = lengthOf(minus(pointA, pointB));
    return true;
}

bool IsoInput::mouseClickCheck() {
    const ui::PointerState& pointer = *frame_.pointer;
    if (pointer.leftButtonDown()) mouse_down_time = now();
    if (!pointer.leftButtonUp()) return false;
    pointA = toScreen(pointer.mousePosition());
    lastInput = InputSource::Mouse;
    decideClick();
    pressEnd();
    return true;
}

bool IsoInput::touchClickCheck() {
    const ui::PointerFinger* finger = frame_.pointer->finger(pointA_touchId);
    if (finger && finger->phase != ui::PointerPhase::Ended) {
        if (finger->phase != ui::PointerPhase::Canceled) return false;
        reset();
        return true;
    }
    decideClick();
    pressEnd();
    return true;
}

bool IsoInput::clickCheck() {
    switch (lastInput) {
        case InputSource::Mouse:
            return mouseClickCheck();
        case InputSource::Touch:
            return touchClickCheck();
        case InputSource::None:
            return false;
    }
    return false;
}

void IsoInput::pressCheck() {
    const ui::PointerState& pointer = *frame_.pointer;
    const auto& fingers = pointer.fingers();
    if (fingers.size() == 1) {
        pointA = pointA_saved = toScreen(fingers[0].position);
        pointA_saved_time = now();
        pointA_touchId = fingers[0].id;
        lastInput = InputSource::Touch;
    } else if (fingers.empty()) {
        if (pointer.leftButtonDown()) pointA_saved_time = now();
        if (!pointer.leftButtonDown() && !pointer.leftButtonHeld()) return;
        pointA = pointA_saved = toScreen(pointer.mousePosition());
        lastInput = InputSource::Mouse;
    } else {
        return;
    }
    lastGesture_ = Gesture::MouseDown;
    pressStart();
}

void IsoInput::pressStart() {
    if (holdingMouseAt) return;
    IsoTransform* object = getObjectAtCoordinates(pointA, PointerLayerMask);
    if (!object || (tutorialAllowClick && !tutorialAllowClick(*object))) return;
    holdingMouseAt = object;
    object->handleClickStart();
}

void IsoInput::pressEnd() {
    IsoTransform* held = holdingMouseAt.get();
    holdingMouseAt.reset();
    if (held) held->handleClickFinish();
}

void IsoInput::decideClick() {
    IsoTransform* object = getObjectAtCoordinates(pointA, PointerLayerMask);
    if (!object || (tutorialAllowClick && !tutorialAllowClick(*object))) {
        signalUnhadledClick.invoke();
    } else {
        const bool longClick = static_cast<float>(now() - mouse_down_time) > LongClickTime;
        const bool handled = longClick ? object->handleLongClick() : object->handleClick();
        if (!handled) signalUnhadledClick.invoke();
    }
    reset();
}

void IsoInput::dragCheck() {
    if (ignoreDrag) return;
    Vector2 position;
    if (lastInput == InputSource::Touch) {
        const ui::PointerFinger* finger = frame_.pointer->finger(pointA_touchId);
        if (!finger) return;
        position = toScreen(finger->position);
    } else {
        position = toScreen(frame_.pointer->mousePosition());
    }
    dragMove(position);
    const float scale = screenScale();
    if (std::abs(pointA.x - pointA_saved.x) * scale > MoveDiff ||
        std::abs(pointA.y - pointA_saved.y) * scale > MoveDiff) {
        lastGesture_ = Gesture::Drag;
    }
}

void IsoInput::dragMove(Vector2 position) {
    const Vector2 moved = minus(position, pointA);
    pointA_drag = pointA;
    pointA_drag_time = now();
    pointA = position;
    const float factor = screenScale() * DragSpeed;
    const engine::Vector3 camera = getCameraPosition();
    setCameraPosition({camera.x - moved.x * factor, camera.y - moved.y * factor, camera.z}, false);
}

void IsoInput::dragStep() {
    if (zoomCheck()) return;
    const ui::PointerState& pointer = *frame_.pointer;
    if (lastInput == InputSource::Touch) {
        const ui::PointerFinger* finger = pointer.finger(pointA_touchId);
        if (!isGone(finger)) {
            dragMove(toScreen(finger->position));
            return;
        }
    } else if (pointer.leftButtonHeld()) {
        dragMove(toScreen(pointer.mousePosition()));
        return;
    }
    reset();
    glideAfterRelease();
}

void IsoInput::glideAfterRelease() {
    Vector2 moved = minus(pointA, pointA_drag);
    double elapsed = now() - pointA_drag_time;
    if (moved.x * moved.x + moved.y * moved.y < 1e-10f) {
        elapsed = now() - pointA_saved_time;
        const Vector2 overall = minus(pointA, pointA_saved);
        const float length = lengthOf(overall);
        if (!(length > 0.0f)) return;
        const float stretch = 0.1f * static_cast<float>(elapsed) / length;
        moved = {overall.x * stretch, overall.y * stretch};
    }
    const float t = static_cast<float>(elapsed);
    if (!(t > 0.0f)) return;
    const float factor = screenScale() * DragSpeed * DragFlyCoef / t;
    Vector2 speed{moved.x * factor, moved.y * factor};
    const float length = lengthOf(speed);
    if (!std::isfinite(length)) return;
    if (length > MaxFly) speed = {speed.x * MaxFly / length, speed.y * MaxFly / length};
    const engine::Vector3 camera = getCameraPosition();
    setCameraPosition({camera.x - speed.x, camera.y - speed.y, camera.z}, true);
}

void IsoInput::pinchStep() {
    const ui::PointerFinger* a = frame_.pointer->finger(pointA_touchId);
    const ui::PointerFinger* b = frame_.pointer->finger(pointB_touchId);
    if (isGone(a) || isGone(b)) {
        reset();
        return;
    }
    pointA = toScreen(a->position);
    pointB = toScreen(b->position);
    const float distance = lengthOf(minus(pointA, pointB));
    const float scale = screenScale();
    const float delta = FingerZoomSpeed * (distance - lastZoomFingerDiff) * scale / ScreenHeight;
    lastZoomFingerDiff = distance;
    const float level = zoomLevel + delta;
    const float before = getCameraZoom();
    setZoom(level);
    nextZoomLevel = std::clamp(level, 0.0f, 1.0f);
    if (!(delta > 0.0f)) return;
    const float grown = getCameraZoom() - before;
    const Vector2 middle{(pointA.x + pointB.x) * 0.5f, (pointA.y + pointB.y) * 0.5f};
    const engine::Vector3 camera = getCameraPosition();
    const float shiftX = grown * (screenWidth() * 0.5f - scale * middle.x) / ScreenHeight * 2.0f;
    const float shiftY = grown * (ScreenHeight * 0.5f - scale * middle.y) / ScreenHeight * 2.0f;
    setCameraPosition({camera.x + shiftX, camera.y + shiftY, camera.z}, false);
}

void IsoInput::setZoom(float level) {
    if (!isTemporaryZoomOn) level = std::clamp(level, -OverZoomMin, 1.0f + OverZoomMax);
    zoomLevel = level;
    // A temporary zoom far past level 1 would turn the view inside out.
    const float halfHeight = std::max(0.01f, minZoomCameraSize_ + level * (maxZoomCameraSize_ - minZoomCameraSize_));
    camera().setOrthographicSize(halfHeight);
    DragSpeed = halfHeight / ScreenHeight * 2.0f;
    // The glide target is kept inside the borders of the new size; a pending callback and the glide's speed
    // stay as they are.
    if (borderInited && hasStartPositionSet) {
        nextCameraPosition = fixPosition(fixPosition(nextCameraPosition));
    }
}

void IsoInput::zoomAnimationStep() {
    const float target = isTemporaryZoomOn ? temporaryZoomLevel : nextZoomLevel;
    if (std::abs(target - zoomLevel) <= TOLERANCE) return;
    setZoom(engine::smoothDamp(zoomLevel, target, zoomVelocity, ZoomTime, frame_.deltaTime));
}

void IsoInput::setZoomLevel(float level, bool animate) {
    if (animate) {
        zoomVelocity = 0.0f;
    } else {
        setZoom(level);
    }
    nextZoomLevel = std::clamp(level, 0.0f, 1.0f);
}

void IsoInput::setTemporaryZoomLevel(float level) {
    if (!isTemporaryZoomOn) temporaryPreviousZoomLevel = zoomLevel;
    temporaryZoomLevel = level;
    zoomVelocity = 0.0f;
    isTemporaryZoomOn = true;
}

void IsoInput::removeTemporaryZoomLevel() {
    isTemporaryZoomOn = false;
    zoomVelocity = 0.0f;
    nextZoomLevel = std::clamp(temporaryPreviousZoomLevel, 0.0f, 1.0f);
}

void IsoInput::followTransform(IsoTransform* object) {
    if (object) {
        zoomVelocity = 0.0f;
        nextZoomLevel = 1.0f;
        if (!follow) cameraVelocity = engine::Vector3::zero();
    }
    follow = object;
}

void IsoInput::updateFollow(bool immediate) {
    if (IsoTransform* followed = follow.get())
        setCameraPosition(Isometric::IsoToScreen(followed->Position()), !immediate);
}

void IsoInput::centerCameraOn(const IsoTransform& object, bool animated) {
    setCameraPosition(Isometric::IsoToScreen(object.Position()), animated);
}

engine::Vector3 IsoInput::getCameraPosition() const {
    return transform().position();
}

void IsoInput::placeCamera(engine::Vector3 position) {
    transform().setPosition(position);
}

engine::Vector3 IsoInput::fixPosition(engine::Vector3 position) const {
    const bool allSides = std::ranges::all_of(sideSeen, [](bool seen) { return seen; });
    if (allSides) {
        const float h = getCameraZoom();
        const float w = frame_.safeArea.height > 0.0f ? h * frame_.safeArea.width / frame_.safeArea.height : h;
        position.x = std::max(position.x, Camera_TL.x + h / TopBottomSlope + w);
        position.x = std::min(position.x, Camera_BR.x - h / TopBottomSlope - w);
        position.y = std::max(position.y, Camera_BL.y + w / WidthClampDivisor + h);
        position.y = std::min(position.y, Camera_TR.y - w / WidthClampDivisor - h);
    }
    position.z = getZPosition(position.y);
    return position;
}

bool IsoInput::positionStep(engine::Vector3 position, bool animate) {
    if (!hasStartPositionSet) return true;
    if (!borderInited) {
        cameraStartPosition = position;
        return true;
    }
    position = fixPosition(fixPosition(position));
    if (animate) {
        if (planarDistance(getCameraPosition(), position) < ArrivalDistance) return true;
        nextCameraPosition = position;
        return false;
    }
    nextCameraPosition = position;
    nextCameraPositionCallback = nullptr;
    placeCamera(position);
    return true;
}

void IsoInput::setCameraPosition(engine::Vector3 position, bool animate, CallbackVoid callback) {
    hasStartPositionSet = true;
    if (animate && !follow) cameraVelocity = engine::Vector3::zero();
    if (positionStep(position, animate)) {
        if (callback) callback();
        return;
    }
    CallbackVoid previous = std::exchange(nextCameraPositionCallback, std::move(callback));
    if (previous) previous();
}

void IsoInput::glideStep() {
    if (!borderInited) return;
    const engine::Vector3 camera = getCameraPosition();
    if (planarDistance(camera, nextCameraPosition) < ArrivalDistance) {
        nextCameraPosition = camera;
        if (CallbackVoid arrived = std::exchange(nextCameraPositionCallback, nullptr)) arrived();
        return;
    }
    nextCameraPosition = fixPosition(nextCameraPosition);
    placeCamera(engine::smoothDamp(camera, nextCameraPosition, cameraVelocity, CameraTime, frame_.deltaTime));
}

Vector2 IsoInput::linesIntersection(Line a, Line b) {
    const float x = (a.intercept - b.intercept) / (b.slope - a.slope);
    return {x, b.slope * x + b.intercept};
}

void IsoInput::registerBorder(CameraBorder side, engine::Vector3 isoPoint) {
    const engine::Vector3 point = Isometric::IsoToScreen(isoPoint);
    switch (side) {
        case CameraBorder::Top:
            CameraISO_Top = createLine(point, TopBottomSlope);
            break;
        case CameraBorder::Bottom:
            CameraISO_Bottom = createLine(point, TopBottomSlope);
            break;
        case CameraBorder::Left:
            CameraISO_Left = createLine(point, LeftRightSlope);
            break;
        case CameraBorder::Right:
            CameraISO_Right = createLine(point, LeftRightSlope);
            break;
    }
    sideSeen[static_cast<int>(side)] = true;
}

void IsoInput::setDay(int day) {
    for (int side = 0; side < 4; ++side) {
        const SerCameraBorderInfo* chosen = nullptr;
        for (const SerCameraBorderInfo& entry : cameraBorder) {
            if (static_cast<int>(entry.type) != side || entry.minDay > day) continue;
            if (!chosen || entry.minDay > chosen->minDay) chosen = &entry;
        }
        if (chosen) registerBorder(static_cast<CameraBorder>(side), chosen->position);
    }
    const bool allSides = std::ranges::all_of(sideSeen, [](bool seen) { return seen; });
    if (allSides) {
        Camera_TL = linesIntersection(CameraISO_Left, CameraISO_Top);
        Camera_TR = linesIntersection(CameraISO_Right, CameraISO_Top);
        Camera_BL = linesIntersection(CameraISO_Left, CameraISO_Bottom);
        Camera_BR = linesIntersection(CameraISO_Right, CameraISO_Bottom);
    } else if (!missingSideLogged) {
        missingSideLogged = true;
        for (int side = 0; side < 4; ++side) {
            if (!sideSeen[side]) {
                engine::Log::warning(std::string("[IsoInput] No camera border on side ") + kSideNames[side] +
                                     " for day " + std::to_string(day) + "; the camera is not kept in bounds.");
            }
        }
    }
    if (borderInited) return;
    borderInited = true;
    if (hasStartPositionSet) setCameraPosition(cameraStartPosition, false);
}

render::RectF IsoInput::getCameraSize() const {
    const float h = getCameraZoom();
    const float w = frame_.safeArea.height > 0.0f ? h * frame_.safeArea.width / frame_.safeArea.height : h;
    const engine::Vector3 centre = getCameraPosition();
    return {centre.x - w, centre.y - h, 2.0f * w, 2.0f * h};
}

float IsoInput::getCameraZoom() const {
    return camera().orthographicSize();
}

IsoTransform* IsoInput::getObjectAtCoordinates(Vector2 screenPoint, std::uint32_t layerMask) const {
    const float height = frame_.screen.height > 0 ? static_cast<float>(frame_.screen.height) : ScreenHeight;
    const float width = static_cast<float>(frame_.screen.width);
    const float unitsPerPixel = 2.0f * getCameraZoom() / height;
    const engine::Vector3 centre = getCameraPosition();
    const physics::Point2 world{centre.x + (screenPoint.x - width * 0.5f) * unitsPerPixel,
                                centre.y + (screenPoint.y - height * 0.5f) * unitsPerPixel};
    physics::PolygonCollider* hit = physics::rayCast(world, layerMask);
    return hit ? hit->gameObject().getComponent<IsoTransform>() : nullptr;
}

}  // namespace bw
