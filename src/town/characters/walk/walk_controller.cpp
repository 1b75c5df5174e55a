/*
 * Walks a character along a graph trace, one step per frame. The walkTo variants resolve their
 * goal to a graph point and meet in walkToInner(), which ends the walk in progress, searches a
 * trace and hands it to startRoute(). While walkingTo is set, step() moves the character towards
 * the point that WalkRoute names, and finishWalking() is the one place that clears the route and
 * reports the result. Speed and rotation are targets that step() approaches gradually, so most
 * turning methods only store an angle.
 */
#include "town/characters/walk/walk_controller.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/smooth_damp.h"
#include "town/characters/map_view/characters_map_view.h"
#include "town/map/graph/graph.h"
#include "town/map/iso/isometric.h"

#include <cmath>

namespace bw {
namespace {

float length(engine::Vector3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

float dot(engine::Vector3 a, engine::Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

engine::Vector3 cross(engine::Vector3 a, engine::Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

engine::Vector3 normalized(engine::Vector3 v) {
    const float m = length(v);
    // A vector too short to have a direction becomes zero, which animateWalk() tests before it
    // turns the character.
    return m > 1e-5f ? v * (1.0f / m) : engine::Vector3::zero();
}

}  // namespace

float WalkController::AngleSigned(engine::Vector3 first, engine::Vector3 second, engine::Vector3 normal) {
    // The inputs need not be unit vectors, since their lengths scale both atan2 arguments alike;
    // the normal should be one. About +y, going from +z to +x gives +90 and from +z to -x gives
    // -90.
    return std::atan2(dot(normal, cross(first, second)), dot(first, second)) * 57.29578f;
}

float WalkController::isoAngle(engine::Vector3 a, engine::Vector3 b) {
    return AngleSigned(a, b, {0.0f, 1.0f, 0.0f});
}

GraphPoint WalkController::getFinalPoint(const GraphPoint& graphPoint, engine::Vector3 point, float distanceToPoint) {
    const engine::Vector3 d{point.x - graphPoint.point.x, 0.0f, point.z - graphPoint.point.z};
    const float m = length(d);
    // Keeps the graph point when it is almost at the goal or already closer than the wanted
    // distance.
    if (m < 0.02f || m < distanceToPoint) return graphPoint;
    // Moves from the graph point towards the goal, keeping the graph point's height and edge ends.
    // With the goal 2 units away along x and a distance of 0.5, along is 0.75 and the result lies
    // 1.5 units out.
    const float along = (m - distanceToPoint) / m;
    return GraphPoint(graphPoint.a, graphPoint.b,
                      {graphPoint.point.x + d.x * along, graphPoint.point.y, graphPoint.point.z + d.z * along});
}

void WalkController::awake() {
    if (!isoTr) isoTr = getComponent<IsoTransform>();
    if (!animator) animator = getComponentInChildren<anim::Animator>(true);
    if (!audioSource) {
        // The source goes on the animator's object because AnimationStartSound looks for it there.
        engine::GameObject& owner = animator ? animator->gameObject() : gameObject();
        auto* source = owner.getComponent<audio::AudioSource>();
        audioSource = source ? source : owner.addComponent<audio::AudioSource>();
    }
    // Starting from the current rotation keeps the first step from turning the character.
    if (isoTr) target_rotate_angle = isoTr->Rotation();
}

engine::Vector3 WalkController::position() const {
    return isoTr ? isoTr->Position() : engine::Vector3::zero();
}

void WalkController::setPosition(engine::Vector3 value) {
    if (isoTr) isoTr->setPosition(value);
}

void WalkController::jumpTo(engine::Vector3 value) {
    if (canTeleport) setPosition(value);
}

std::optional<GraphPoint> WalkController::nearestPoint(engine::Vector3 at) const {
    // Without a graph there is no point, so the walkTo calls that need a search end in
    // callback(false).
    if (!graph_) return std::nullopt;
    return graph_->getNearestPoint(at, heroTrack, kNearestPointDistance);
}

std::optional<GraphPoint> WalkController::getMyGraphPoint() const {
    if (!isoTr) return std::nullopt;
    return nearestPoint(position());
}

std::optional<GraphPoint> WalkController::getNearestPointCoordinates(const SerObject& mapObject) const {
    return nearestPoint(mapObject.position);
}

void WalkController::walkTo(IsoTransform* target, WalkTargetAction action, CallbackSuccess callback) {
    // A null target still goes through walkToInner(), so it cancels the current walk and then
    // reports failure.
    std::optional<GraphPoint> end = target ? nearestPoint(target->Position()) : std::nullopt;
    walkToInner(target, action, end, std::move(callback));
}

void WalkController::walkTo(SerObject& target, WalkTargetAction action, CallbackSuccess callback) {
    walkToInner(target.objectTransform.get(), action, nearestPoint(target.position), std::move(callback));
}

void WalkController::walkToPoint(const GraphPoint& graphPoint, WalkTargetAction action, CallbackSuccess callback) {
    walkToInner(nullptr, action, graphPoint, std::move(callback));
}

void WalkController::walkToGraphVertex(const GraphVertexPtr& vertex, WalkTargetAction action,
                                       CallbackSuccess callback) {
    std::optional<GraphPoint> end;
    // Both edge ends are the same vertex, which places the goal exactly on it.
    if (vertex) end = GraphPoint(vertex, vertex, vertex->position);
    walkToInner(nullptr, action, end, std::move(callback));
}

void WalkController::walkStrictToPoint(engine::Vector3 point, float distanceToPoint, WalkTargetAction action,
                                       CallbackSuccess callback) {
    const std::optional<GraphPoint> nearest = nearestPoint(point);
    // Fails before walkToInner() is reached, so a walk in progress goes on.
    if (!nearest) {
        if (callback) callback(false);
        return;
    }
    walkToInner(nullptr, action, getFinalPoint(*nearest, point, distanceToPoint), std::move(callback));
}

void WalkController::walkUsingTrace(const std::optional<GraphTrace>& trace, WalkTargetAction action,
                                    CallbackSuccess callback) {
    if (!trace) {
        if (callback) callback(false);
        return;
    }
    // The given trace is used as it is, with no path search and no check for being there already.
    finishWalking(false);
    startRoute(nullptr, action, *trace, std::move(callback));
}

void WalkController::walkToInner(IsoTransform* target, WalkTargetAction action,
                                 const std::optional<GraphPoint>& endPoint, CallbackSuccess callback) {
    // Comes first so that the earlier walk's callback hears false before the new walk begins.
    finishWalking(false);
    const std::optional<GraphPoint> start = getMyGraphPoint();
    // A start point exists only when graph_ is set, so this check also guards the buildTrace()
    // call below.
    if (!endPoint || !start) {
        engine::Log::warning("No start or end points found");
        if (callback) callback(false);
        return;
    }
    // Already there: the finish action and callback(true) run inside this call, and
    // signalOnWalkStart is not raised.
    if (length(position() - endPoint->point) < MIN_DISTANCE) {
        setPosition(endPoint->point);
        performFinishAction(target, action);
        if (callback) callback(true);
        return;
    }
    const int day = mapView_ ? mapView_->currentDayId() : 0;
    std::optional<GraphTrace> trace = graph_->buildTrace(start, endPoint, day, heroTrack);
    if (!trace) {
        if (callback) callback(false);
        return;
    }
    startRoute(target, action, std::move(*trace), std::move(callback));
}

void WalkController::startRoute(IsoTransform* target, WalkTargetAction action, GraphTrace trace,
                                CallbackSuccess callback) {
    // Each flag is cleared again when the route passes its vertex, or by finishWalking() for the
    // vertices still left.
    for (const GraphVertexPtr& vertex : trace.track) vertex->isOnActiveWalkingPath = true;
    walkCallback = std::move(callback);
    WalkRoute route;
    route.walkingTo = target;
    route.targetAction = action;
    // The start point and track are copied out before the trace is moved into the route.
    route.nextPoint = trace.startPoint;
    route.keyPoints = trace.track;
    route.trace = std::move(trace);
    walkingTo = std::move(route);
    // Raised after walkingTo is set, so listeners already see isWalking() as true.
    signalOnWalkStart.invoke();
}

void WalkController::walkToImmediate(IsoTransform* target, WalkTargetAction action) {
    finishWalking(false);
    if (target) {
        if (const std::optional<GraphPoint> point = nearestPoint(target->Position())) {
            setPosition(point->point);
        } else {
            engine::Log::warning("No graph point near the target: the character stays in place");
        }
    }
    performFinishAction(target, action);
}

void WalkController::walkToPointImmediate(engine::Vector3 point, WalkTargetAction action) {
    finishWalking(false);
    if (const std::optional<GraphPoint> nearest = nearestPoint(point)) {
        setPosition(nearest->point);
    } else {
        engine::Log::warning("No graph point near the target: the character stays in place");
    }
    performFinishAction(nullptr, action);
}

void WalkController::walkToGraphVertexImmediate(const GraphVertexPtr& vertex, WalkTargetAction action) {
    finishWalking(false);
    if (vertex) setPosition(vertex->position);
    performFinishAction(nullptr, action);
}

engine::Vector3 WalkController::appearAtThePosition(const GraphVertexPtr& vertex, WalkTargetAction action) {
    walkToGraphVertexImmediate(vertex, action);
    // Returns the vertex's screen position, for example for moving a camera there; a null vertex
    // gives zero.
    return vertex ? vertex->screenPosition() : engine::Vector3::zero();
}

void WalkController::cancelCurrentWalking() {
    finishWalking(false);
}

std::optional<std::vector<GraphVertexPtr>> WalkController::getSupposedTrace(const GraphVertexPtr& vertex) {
    if (!graph_ || !vertex) return std::nullopt;
    const std::optional<GraphPoint> start = getMyGraphPoint();
    const std::optional<GraphPoint> end = nearestPoint(vertex->position);
    if (!start || !end) return std::nullopt;
    const int day = mapView_ ? mapView_->currentDayId() : 0;
    std::optional<GraphTrace> trace = graph_->buildTrace(start, end, day, heroTrack);
    if (!trace) return std::nullopt;
    // A preview only: nothing moves and no vertex is flagged. The list is in route order, with the
    // first vertex to visit at the back.
    return std::move(trace->track);
}

void WalkController::rotateTo(engine::Vector3 point) {
    target_rotate_angle = isoAngle(InitialFaceDirection, point - position());
}

void WalkController::rotateTo(const IsoTransform* target) {
    if (!target || !isoTr) return;
    rotateTo(target->Position());
}

void WalkController::rotateToAngleImmediately(float angle) {
    // The target is set as well, otherwise the next step would turn the character back.
    target_rotate_angle = angle;
    if (isoTr) isoTr->setRotation(angle);
}

bool WalkController::isVisibleIsoPoint(engine::Vector3 isoPoint) const {
    return isVisibleScreenPoint(Isometric::IsoToScreen(isoPoint));
}

bool WalkController::isVisibleScreenPoint(engine::Vector3 screenPoint) const {
    // Without a camera everything counts as seen, so nothing jumps.
    return !hasCameraRect_ || lastCameraRect.contains({screenPoint.x, screenPoint.y});
}

void WalkController::refreshCameraRect() {
    const std::optional<render::RectF> camera = mapView_ ? mapView_->cameraRect() : std::nullopt;
    hasCameraRect_ = camera.has_value();
    if (!camera) return;
    const float width = camera->width * kCameraRectScale;
    const float height = camera->height * kCameraRectScale;
    // Grows the rectangle about its centre: x 0 and width 10 become x -1.5 and width 13.
    lastCameraRect = {camera->x + (camera->width - width) / 2.0f, camera->y + (camera->height - height) / 2.0f, width,
                      height};
}

void WalkController::update() {
    step(engine::Engine::current().time().deltaTime());
}

void WalkController::step(float deltaTime) {
    // walk_velocity carries the smoothing state from frame to frame. The speed keeps easing to
    // zero after a walk ends, so the animation fades out too.
    walk_speed = engine::smoothDamp(walk_speed, target_walk_speed, walk_velocity, kSpeedSmoothTime, deltaTime);
    if (animator) animator->setFloat(kWalkSpeedParameter, walk_speed);
    if (walkingTo) animateWalk(deltaTime);
    if (isoTr) {
        // Runs after the walk has chosen its angle. At 500 degrees per second a half turn takes
        // about 0.36 seconds.
        isoTr->setRotation(engine::moveTowardsAngle(isoTr->Rotation(), target_rotate_angle, kTurningSpeed * deltaTime));
    }
}

void WalkController::animateWalk(float deltaTime) {
    // Tested before moving, so an arrival noticed by getNextTarget() below is acted on in a later
    // step.
    if (walkingTo->isFinished()) {
        finishWalking(true);
        return;
    }
    // Must come before getNextTarget(), which uses the rectangle to decide on jumps.
    refreshCameraRect();
    const engine::Vector3 target = walkingTo->getNextTarget(*this);
    // Reads the position afresh, since getNextTarget() may have moved the character.
    const engine::Vector3 d = target - position();
    target_walk_speed = 1.0f;
    const engine::Vector3 direction = normalized(d);
    if (length(direction) > 0.0f) target_rotate_angle = isoAngle(InitialFaceDirection, direction);
    // The smoothed walk_speed scales the step, so a walk starts gently: speed 1, a frame of 0.1
    // and walk_speed 0.5 give 0.05 units.
    const engine::Vector3 step = direction * (getWalkingSpeed() * deltaTime * walk_speed);
    // A step longer than the remaining way lands on the target instead of passing it.
    if (length(d) < length(step)) {
        setPosition(target);
    } else {
        setPosition(position() + step);
    }
}

void WalkController::finishWalking(bool success) {
    if (!walkingTo) return;
    for (const GraphVertexPtr& vertex : walkingTo->keyPoints) vertex->isOnActiveWalkingPath = false;
    // Needs the route, so it runs before the reset. A cancelled walk skips the closing turn.
    if (success) performFinishAction(walkingTo->walkingTo.get(), walkingTo->targetAction);
    walkingTo.reset();
    // The callback is taken out and runs last, when the walk is fully closed, so it may start a
    // new walk without this method overwriting it.
    CallbackSuccess callback = std::exchange(walkCallback, nullptr);
    target_walk_speed = 0.0f;
    if (callback) callback(success);
}

void WalkController::performFinishAction(const IsoTransform* target, WalkTargetAction action) {
    switch (action) {
        case WalkTargetAction::RotateToCamera:
            target_rotate_angle = kFaceCameraAngle;
            break;
        case WalkTargetAction::FaceTarget:
            rotateTo(target);
            break;
        case WalkTargetAction::Angle270:
            target_rotate_angle = 270.0f;
            break;
        case WalkTargetAction::Angle180:
            target_rotate_angle = 180.0f;
            break;
        // Keeps the direction of the last stretch walked.
        case WalkTargetAction::Auto:
            break;
    }
}

void WalkController::onDestroy() {
    // The handler is emptied before it runs, so it cannot run twice. Any walk still open
    // afterwards reports false.
    if (onDestroying) std::exchange(onDestroying, nullptr)();
    finishWalking(false);
}

}  // namespace bw
