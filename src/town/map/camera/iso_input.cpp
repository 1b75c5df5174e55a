/*
 * Turns mouse, touch and wheel input into map clicks, camera drags and zooms. Each update takes
 * one snapshot of the environment, advances the zoom animation and the camera glide, and then
 * either follows an object or feeds the pointer to a small gesture state machine. Gestures share
 * the saved finger points and times, and every camera move passes through setCameraPosition, which
 * keeps it inside the borders. Until the first setDay call a requested position is merely
 * remembered; that call then places the camera.
 */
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

// Returns the slot by reference, so callers can both read and replace the enabled input.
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

// A finger missing from the pointer's list counts as lifted.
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

// Affects the input enabled at this moment; with none enabled the request is dropped.
void IsoInput::setIgnoreInput(bool value) {
    if (IsoInput* input = current()) input->ignoreInput = value;
}

// The camera has to exist before setZoom, which sets its size. The two limits are halved because
// an orthographic size is half of the visible height.
void IsoInput::awake() {
    camera_ = gameObject().getComponent<render::WorldCamera>();
    if (!camera_) camera_ = gameObject().addComponent<render::WorldCamera>();
    minZoomCameraSize_ = Isometric::IsoToScreen({0.0f, MinZoomIsoHeight, 0.0f}).y * 0.5f;
    maxZoomCameraSize_ = Isometric::IsoToScreen({0.0f, MaxZoomIsoHeight, 0.0f}).y * 0.5f;
    frame_ = environment_ ? environment_() : defaultEnvironment();
    setZoom(StartZoomLevel);
    // Copied from the level that setZoom accepted, so the first update finds no zoom left to
    // animate.
    nextZoomLevel_ = zoomLevel_;
}

void IsoInput::onEnable() {
    current() = this;
}

void IsoInput::onDisable() {
    // Another input may have been enabled before this one is disabled; the check keeps its entry
    // in the slot.
    if (current() == this) current() = nullptr;
}

void IsoInput::setEnvironment(std::function<Environment()> source) {
    environment_ = std::move(source);
    frame_ = environment_ ? environment_() : defaultEnvironment();
}

render::WorldCamera& IsoInput::camera() const {
    return *camera_;
}

// Any child of the active scene blocks the map, as does a locked scene load.
bool IsoInput::uiHoldsAllInput() {
    if (ISceneLayer::isSceneLoadingLocked()) return true;
    const GameScene* scene = GameScene::activeScene();
    return scene && !scene->children().empty();
}

// Without a UI system the pointer, screen and safe area keep the defaults of Environment, and
// update skips gestures when the pointer is null.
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

// Converts pixels to units in which the safe area is ScreenHeight tall, so drag and pinch
// thresholds feel alike on different displays. An unknown safe area gives 1 and avoids a division
// by zero.
float IsoInput::screenScale() const {
    return frame_.safeArea.height > 0.0f ? ScreenHeight / frame_.safeArea.height : 1.0f;
}

float IsoInput::screenWidth() const {
    return frame_.safeArea.width * screenScale();
}

// Pointer positions have y down while the map code has y up: on a screen 1000 pixels high, y = 200
// becomes 800.
Vector2 IsoInput::toScreen(render::Vec2 pixels) const {
    return {pixels.x, static_cast<float>(frame_.screen.height) - pixels.y};
}

void IsoInput::update() {
    frame_ = environment_ ? environment_() : defaultEnvironment();
    if (frame_.overlayHoldsPointer) return;
    // A pinch sets the zoom directly and a drag sets the position directly, so the matching
    // animation pauses to avoid pulling against the fingers.
    if (lastGesture_ != Gesture::Zoom) zoomAnimationStep();
    if (lastGesture_ != Gesture::Drag) glideStep();
    if (follow_) {
        // Following overrides gestures on every update; the reset also closes a press that was
        // open when the follow began.
        reset();
        updateFollow(false);
        return;
    }
    if (!frame_.pointer || ignoreInput || frame_.uiHoldsInput) return;
    // A drag that began on the map goes on when the pointer slides over the interface. The other
    // gestures stand still until the pointer leaves it.
    if (!frame_.pointerOverUi || lastGesture_ == Gesture::Drag) handleGesture();
}

// The checks run in order of priority and each returns true when it has consumed the frame: a
// second finger beats a click, and a click beats a press or a drag.
void IsoInput::handleGesture() {
    switch (lastGesture_) {
        case Gesture::None:
            if (zoomCheck() || mouseClickCheck()) return;
            pressCheck();
            if (lastGesture_ == Gesture::MouseDown) mouseDownTime_ = now();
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

// Ends the gesture without a click. The object being pressed still gets its handleClickFinish, so
// it is not left in its pressed state.
void IsoInput::reset() {
    lastGesture_ = Gesture::None;
    pointATouchId_ = -1;
    pointBTouchId_ = -1;
    pressEnd();
}

bool IsoInput::zoomCheck() {
    if (ignoreZoom) return false;
    const ui::PointerState& pointer = *frame_.pointer;
    // The wheel just moves the zoom target, which zoomAnimationStep approaches later. It does not
    // count as a gesture, so the function goes on to look at the fingers.
    if (lastGesture_ == Gesture::None && std::abs(pointer.wheel()) > TOLERANCE) {
        zoomVelocity_ = 0.0f;
        nextZoomLevel_ = std::clamp(nextZoomLevel_ + pointer.wheel() * WheelZoomSpeed, 0.0f, 1.0f);
    }
    const auto& fingers = pointer.fingers();
    // Two fingers take over from an idle, pressed or dragging state. Their ids are kept, because
    // pinchStep must find the same two fingers again.
    if (fingers.size() < 2) return false;
    lastGesture_ = Gesture::Zoom;
    lastInput_ = InputSource::Touch;
    pointA_ = toScreen(fingers[0].position);
    pointATouchId_ = fingers[0].id;
    pointB_ = toScreen(fingers[1].position);
    pointBTouchId_ = fingers[1].id;
    lastZoomFingerDiff_ = lengthOf(minus(pointA_, pointB_));
    return true;
}

bool IsoInput::mouseClickCheck() {
    const ui::PointerState& pointer = *frame_.pointer;
    // Runs before the release test, so a button that goes down and up within one frame is timed
    // from now and counts as a short click.
    if (pointer.leftButtonDown()) mouseDownTime_ = now();
    if (!pointer.leftButtonUp()) return false;
    pointA_ = toScreen(pointer.mousePosition());
    lastInput_ = InputSource::Mouse;
    decideClick();
    pressEnd();
    return true;
}

bool IsoInput::touchClickCheck() {
    const ui::PointerFinger* finger = frame_.pointer->finger(pointATouchId_);
    // An ended or vanished finger completes the click at its last known point; a canceled one
    // drops the press with no click.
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
    switch (lastInput_) {
        case InputSource::Mouse:
            return mouseClickCheck();
        case InputSource::Touch:
            return touchClickCheck();
        case InputSource::None:
            return false;
    }
    return false;
}

// Starts a press for exactly one finger, or for the mouse when there are no fingers. pointASaved_
// stays at the starting point as the origin for the drag threshold and the fallback glide, while
// pointA_ moves along.
void IsoInput::pressCheck() {
    const ui::PointerState& pointer = *frame_.pointer;
    const auto& fingers = pointer.fingers();
    if (fingers.size() == 1) {
        pointA_ = pointASaved_ = toScreen(fingers[0].position);
        pointASavedTime_ = now();
        pointATouchId_ = fingers[0].id;
        lastInput_ = InputSource::Touch;
    } else if (fingers.empty()) {
        // The time is taken on the actual button-down. A press may also start from a button
        // already held, for example after sliding off the interface, and then keeps the earlier
        // time.
        if (pointer.leftButtonDown()) pointASavedTime_ = now();
        if (!pointer.leftButtonDown() && !pointer.leftButtonHeld()) return;
        pointA_ = pointASaved_ = toScreen(pointer.mousePosition());
        lastInput_ = InputSource::Mouse;
    } else {
        return;
    }
    lastGesture_ = Gesture::MouseDown;
    pressStart();
}

void IsoInput::pressStart() {
    // One object is held at a time, so each handleClickStart is paired with one finish.
    if (holdingMouseAt_) return;
    IsoTransform* object = getObjectAtCoordinates(pointA_, kPointerLayerMask);
    if (!object || (tutorialAllowClick && !tutorialAllowClick(*object))) return;
    holdingMouseAt_ = object;
    object->handleClickStart();
}

void IsoInput::pressEnd() {
    IsoTransform* held = holdingMouseAt_.get();
    // Cleared before the call, so if the handler leads back here nothing is held and the finish is
    // not sent twice.
    holdingMouseAt_.reset();
    if (held) held->handleClickFinish();
}

// Looks up the object again at the release point. No object, a tutorial veto and a handler that
// returns false all end in the unhandled-click signal.
void IsoInput::decideClick() {
    IsoTransform* object = getObjectAtCoordinates(pointA_, kPointerLayerMask);
    if (!object || (tutorialAllowClick && !tutorialAllowClick(*object))) {
        signalUnhadledClick.invoke();
    } else {
        const bool longClick = static_cast<float>(now() - mouseDownTime_) > kLongClickTime;
        const bool handled = longClick ? object->handleLongClick() : object->handleClick();
        if (!handled) signalUnhadledClick.invoke();
    }
    // Comes after the handlers, so the press is still open while they run.
    reset();
}

void IsoInput::dragCheck() {
    if (ignoreDrag) return;
    Vector2 position;
    if (lastInput_ == InputSource::Touch) {
        const ui::PointerFinger* finger = frame_.pointer->finger(pointATouchId_);
        if (!finger) return;
        position = toScreen(finger->position);
    } else {
        position = toScreen(frame_.pointer->mousePosition());
    }
    // The camera already follows the pointer below the threshold, so nothing jumps when the
    // gesture turns into a drag. The distance is measured per axis from the press point, not from
    // the last frame.
    dragMove(position);
    const float scale = screenScale();
    if (std::abs(pointA_.x - pointASaved_.x) * scale > MoveDiff ||
        std::abs(pointA_.y - pointASaved_.y) * scale > MoveDiff) {
        lastGesture_ = Gesture::Drag;
    }
}

// The camera moves against the pointer, which keeps the grabbed map point under it. With a half
// height of 5 and a safe area 1000 pixels high, the factor is 0.01, so 100 pixels move the camera
// by 1 unit. The previous point and the time are kept for the release speed.
void IsoInput::dragMove(Vector2 position) {
    const Vector2 moved = minus(position, pointA_);
    pointADrag_ = pointA_;
    pointADragTime_ = now();
    pointA_ = position;
    const float factor = screenScale() * dragSpeed_;
    const engine::Vector3 camera = getCameraPosition();
    setCameraPosition({camera.x - moved.x * factor, camera.y - moved.y * factor, camera.z}, false);
}

void IsoInput::dragStep() {
    if (zoomCheck()) return;
    const ui::PointerState& pointer = *frame_.pointer;
    if (lastInput_ == InputSource::Touch) {
        const ui::PointerFinger* finger = pointer.finger(pointATouchId_);
        if (!isGone(finger)) {
            dragMove(toScreen(finger->position));
            return;
        }
    } else if (pointer.leftButtonHeld()) {
        dragMove(toScreen(pointer.mousePosition()));
        return;
    }
    // reset clears the gesture and finger ids but not the saved points and times, which the glide
    // still needs.
    reset();
    glideAfterRelease();
}

void IsoInput::glideAfterRelease() {
    Vector2 moved = minus(pointA_, pointADrag_);
    double elapsed = now() - pointADragTime_;
    // The pointer rested before the release, so the direction of the whole drag is used at a fixed
    // small speed. For a drag of (30, 40) over 2 seconds, length 50 gives a stretch of 0.004 and a
    // move of (0.12, 0.16); divided by the 2 seconds below, its length is 0.1 whatever the
    // duration.
    if (moved.x * moved.x + moved.y * moved.y < 1e-10f) {
        elapsed = now() - pointASavedTime_;
        const Vector2 overall = minus(pointA_, pointASaved_);
        const float length = lengthOf(overall);
        if (!(length > 0.0f)) return;
        const float stretch = 0.1f * static_cast<float>(elapsed) / length;
        moved = {overall.x * stretch, overall.y * stretch};
    }
    const float t = static_cast<float>(elapsed);
    // Written as a negated test so that not-a-number is rejected along with zero and negative
    // times.
    if (!(t > 0.0f)) return;
    const float factor = screenScale() * dragSpeed_ * DragFlyCoef / t;
    Vector2 speed{moved.x * factor, moved.y * factor};
    const float length = lengthOf(speed);
    if (!std::isfinite(length)) return;
    // Scales both axes alike, so the glide is shortened without changing direction.
    if (length > MaxFly) speed = {speed.x * MaxFly / length, speed.y * MaxFly / length};
    const engine::Vector3 camera = getCameraPosition();
    setCameraPosition({camera.x - speed.x, camera.y - speed.y, camera.z}, true);
}

void IsoInput::pinchStep() {
    const ui::PointerFinger* a = frame_.pointer->finger(pointATouchId_);
    const ui::PointerFinger* b = frame_.pointer->finger(pointBTouchId_);
    if (isGone(a) || isGone(b)) {
        reset();
        return;
    }
    pointA_ = toScreen(a->position);
    pointB_ = toScreen(b->position);
    const float distance = lengthOf(minus(pointA_, pointB_));
    const float scale = screenScale();
    const float delta = FingerZoomSpeed * (distance - lastZoomFingerDiff_) * scale / ScreenHeight;
    lastZoomFingerDiff_ = distance;
    const float level = zoomLevel_ + delta;
    const float before = getCameraZoom();
    setZoom(level);
    // The pinch may overshoot 0..1 within the allowed margin, but the target stays inside: a level
    // of 1.1 eases back to 1 once the gesture ends.
    nextZoomLevel_ = std::clamp(level, 0.0f, 1.0f);
    if (!(delta > 0.0f)) return;
    // Zooming in shrinks the size, so this is negative, and the shift below keeps the map point
    // between the fingers in place. If the half height goes from 6 to 5 and the fingers' middle
    // lies a quarter of the safe height above the centre, shiftY = -1 * -0.25 * 2 = 0.5.
    const float grown = getCameraZoom() - before;
    const Vector2 middle{(pointA_.x + pointB_.x) * 0.5f, (pointA_.y + pointB_.y) * 0.5f};
    const engine::Vector3 camera = getCameraPosition();
    const float shiftX = grown * (screenWidth() * 0.5f - scale * middle.x) / ScreenHeight * 2.0f;
    const float shiftY = grown * (ScreenHeight * 0.5f - scale * middle.y) / ScreenHeight * 2.0f;
    setCameraPosition({camera.x + shiftX, camera.y + shiftY, camera.z}, false);
}

// Applies a level at once and refreshes what depends on it: the camera size, the drag speed and
// the glide target. A temporary zoom may pass the usual limits, so its clamp is skipped.
void IsoInput::setZoom(float level) {
    if (!isTemporaryZoomOn_) level = std::clamp(level, -OverZoomMin, 1.0f + OverZoomMax);
    zoomLevel_ = level;
    // A temporary zoom far past level 1 would turn the view inside out.
    const float halfHeight = std::max(0.01f, minZoomCameraSize_ + level * (maxZoomCameraSize_ - minZoomCameraSize_));
    camera().setOrthographicSize(halfHeight);
    dragSpeed_ = halfHeight / ScreenHeight * 2.0f;
    // The glide target is kept inside the borders of the new size; a pending callback and the glide's speed
    // stay as they are.
    if (borderInited_ && hasStartPositionSet_) {
        nextCameraPosition_ = fixPosition(fixPosition(nextCameraPosition_));
    }
}

void IsoInput::zoomAnimationStep() {
    // While a temporary zoom is on, changes to nextZoomLevel_ have no visible effect.
    const float target = isTemporaryZoomOn_ ? temporaryZoomLevel_ : nextZoomLevel_;
    if (std::abs(target - zoomLevel_) <= TOLERANCE) return;
    setZoom(engine::smoothDamp(zoomLevel_, target, zoomVelocity_, ZoomTime, frame_.deltaTime));
}

// An animated change merely sets the target and lets update do the rest; otherwise the level
// applies at once.
void IsoInput::setZoomLevel(float level, bool animate) {
    if (animate) {
        zoomVelocity_ = 0.0f;
    } else {
        setZoom(level);
    }
    nextZoomLevel_ = std::clamp(level, 0.0f, 1.0f);
}

void IsoInput::setTemporaryZoomLevel(float level) {
    // Saved on the first call only, so several temporary zooms in a row still return to the level
    // before the first.
    if (!isTemporaryZoomOn_) temporaryPreviousZoomLevel_ = zoomLevel_;
    temporaryZoomLevel_ = level;
    zoomVelocity_ = 0.0f;
    isTemporaryZoomOn_ = true;
}

void IsoInput::removeTemporaryZoomLevel() {
    isTemporaryZoomOn_ = false;
    zoomVelocity_ = 0.0f;
    // Sets a target, so the view eases back instead of jumping.
    nextZoomLevel_ = std::clamp(temporaryPreviousZoomLevel_, 0.0f, 1.0f);
}

// Null ends the follow. The speed is reset when a follow begins but kept when it switches from one
// object to another, so the camera does not stall in between.
void IsoInput::followTransform(IsoTransform* object) {
    if (object) {
        zoomVelocity_ = 0.0f;
        nextZoomLevel_ = 1.0f;
        if (!follow_) cameraVelocity_ = engine::Vector3::zero();
    }
    follow_ = object;
}

void IsoInput::updateFollow(bool immediate) {
    if (IsoTransform* followed = follow_.get())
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

// Positions are the centre of the view, so the limits are pulled in by its half height h and half
// width w. Where the borders lie closer together than the view, the second limit of each pair
// wins. z is derived from the clamped y even when borders are missing.
engine::Vector3 IsoInput::fixPosition(engine::Vector3 position) const {
    const bool allSides = std::ranges::all_of(sideSeen_, [](bool seen) { return seen; });
    if (allSides) {
        const float h = getCameraZoom();
        const float w = frame_.safeArea.height > 0.0f ? h * frame_.safeArea.width / frame_.safeArea.height : h;
        position.x = std::max(position.x, cameraTl_.x + h / kTopBottomSlope + w);
        position.x = std::min(position.x, cameraBr_.x - h / kTopBottomSlope - w);
        position.y = std::max(position.y, cameraBl_.y + w / kWidthClampDivisor + h);
        position.y = std::min(position.y, cameraTr_.y - w / kWidthClampDivisor - h);
    }
    position.z = getZPosition(position.y);
    return position;
}

// Returns true when nothing is left to wait for: the camera was placed, is already there, or the
// position was stored for setDay. False means a glide has been set up and glideStep will finish
// it.
bool IsoInput::positionStep(engine::Vector3 position, bool animate) {
    if (!hasStartPositionSet_) return true;
    if (!borderInited_) {
        cameraStartPosition_ = position;
        return true;
    }
    position = fixPosition(fixPosition(position));
    if (animate) {
        if (planarDistance(getCameraPosition(), position) < kArrivalDistance) return true;
        nextCameraPosition_ = position;
        return false;
    }
    nextCameraPosition_ = position;
    // An immediate move discards the callback of a glide still under way without running it.
    nextCameraPositionCallback_ = nullptr;
    placeCamera(position);
    return true;
}

void IsoInput::setCameraPosition(engine::Vector3 position, bool animate, CallbackVoid callback) {
    hasStartPositionSet_ = true;
    // While following, a new target arrives on every update; resetting the speed each time would
    // keep the camera from gaining pace.
    if (animate && !follow_) cameraVelocity_ = engine::Vector3::zero();
    if (positionStep(position, animate)) {
        if (callback) callback();
        return;
    }
    // The new callback is stored before the replaced one runs, so a handler that asks for another
    // move finds consistent state. A replaced glide thus still reports back to its caller.
    CallbackVoid previous = std::exchange(nextCameraPositionCallback_, std::move(callback));
    if (previous) previous();
}

void IsoInput::glideStep() {
    if (!borderInited_) return;
    const engine::Vector3 camera = getCameraPosition();
    if (planarDistance(camera, nextCameraPosition_) < kArrivalDistance) {
        // The target becomes the current position, which ends the last tiny movement. The callback
        // is taken out before it is called, so one that starts a new glide does not lose its own
        // callback.
        nextCameraPosition_ = camera;
        if (CallbackVoid arrived = std::exchange(nextCameraPositionCallback_, nullptr)) arrived();
        return;
    }
    // Clamped again each step because a zoom or a new day may have changed the limits since the
    // target was set.
    nextCameraPosition_ = fixPosition(nextCameraPosition_);
    placeCamera(engine::smoothDamp(camera, nextCameraPosition_, cameraVelocity_, CameraTime, frame_.deltaTime));
}

// The slopes must differ, or the division is by zero. For y = 0.5x + 1 and y = -0.5x + 3: x = (1 -
// 3) / (-0.5 - 0.5) = 2 and y = 2.
Vector2 IsoInput::linesIntersection(Line a, Line b) {
    const float x = (a.intercept - b.intercept) / (b.slope - a.slope);
    return {x, b.slope * x + b.intercept};
}

// One point per side is enough, since the slopes are fixed: top and bottom share one, left and
// right the other. The corners follow later in setDay.
void IsoInput::registerBorder(CameraBorder side, engine::Vector3 isoPoint) {
    const engine::Vector3 point = Isometric::IsoToScreen(isoPoint);
    switch (side) {
        case CameraBorder::Top:
            cameraIsoTop_ = createLine(point, kTopBottomSlope);
            break;
        case CameraBorder::Bottom:
            cameraIsoBottom_ = createLine(point, kTopBottomSlope);
            break;
        case CameraBorder::Left:
            cameraIsoLeft_ = createLine(point, kLeftRightSlope);
            break;
        case CameraBorder::Right:
            cameraIsoRight_ = createLine(point, kLeftRightSlope);
            break;
    }
    sideSeen_[static_cast<int>(side)] = true;
}

void IsoInput::setDay(int day) {
    for (int side = 0; side < 4; ++side) {
        const SerCameraBorderInfo* chosen = nullptr;
        for (const SerCameraBorderInfo& entry : cameraBorder_) {
            if (static_cast<int>(entry.type) != side || entry.minDay > day) continue;
            // Picks the latest entry that has already begun: with entries from days 1, 5 and 9,
            // day 7 uses the one from 5. On equal days the first entry stays.
            if (!chosen || entry.minDay > chosen->minDay) chosen = &entry;
        }
        // A side with no entry for this day keeps the line from an earlier call.
        if (chosen) registerBorder(static_cast<CameraBorder>(side), chosen->position);
    }
    const bool allSides = std::ranges::all_of(sideSeen_, [](bool seen) { return seen; });
    if (allSides) {
        cameraTl_ = linesIntersection(cameraIsoLeft_, cameraIsoTop_);
        cameraTr_ = linesIntersection(cameraIsoRight_, cameraIsoTop_);
        cameraBl_ = linesIntersection(cameraIsoLeft_, cameraIsoBottom_);
        cameraBr_ = linesIntersection(cameraIsoRight_, cameraIsoBottom_);
    } else if (!missingSideLogged_) {
        missingSideLogged_ = true;
        for (int side = 0; side < 4; ++side) {
            if (!sideSeen_[side]) {
                engine::Log::warning(std::string("[IsoInput] No camera border on side ") + kSideNames[side] +
                                     " for day " + std::to_string(day) + "; the camera is not kept in bounds.");
            }
        }
    }
    if (borderInited_) return;
    // Must be set before the call below, or positionStep would store the start position again
    // instead of placing the camera.
    borderInited_ = true;
    if (hasStartPositionSet_) setCameraPosition(cameraStartPosition_, false);
}

// The visible rectangle in world units, starting at its lowest corner. An unknown safe area is
// treated as square.
render::RectF IsoInput::getCameraSize() const {
    const float h = getCameraZoom();
    const float w = frame_.safeArea.height > 0.0f ? h * frame_.safeArea.width / frame_.safeArea.height : h;
    const engine::Vector3 centre = getCameraPosition();
    return {centre.x - w, centre.y - h, 2.0f * w, 2.0f * h};
}

float IsoInput::getCameraZoom() const {
    return camera().orthographicSize();
}

// Maps a pixel point with y up to the world, the screen centre being the camera position. With a
// height of 1000 and a half height of 5, a point 100 pixels right of the centre lies 1 unit to its
// right. A collider whose object has no IsoTransform counts as no hit.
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
