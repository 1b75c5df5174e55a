#pragma once

#include "core/callbacks/callback_types.h"
#include "core/callbacks/signals.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/geometry.h"
#include "town/characters/walk/walk_route.h"
#include "town/characters/walk/walk_target_action.h"
#include "town/map/data/ser_object.h"
#include "town/map/graph/track_hero_type.h"

#include <functional>
#include <optional>
#include <vector>

namespace bw {

class Graph;
class ICharactersMapView;

namespace anim {
class Animator;
}
namespace audio {
class AudioSource;
}

// Moves its character along paths of the walking graph, turns it and drives its walking animation's speed.
// Off screen (outside the camera rectangle × 1.3) a walker may jump from point to point.
class WalkController : public engine::Component {
public:
    static constexpr float MIN_DISTANCE = 0.005f;
    static constexpr float kNearestPointDistance = 5.0f;
    static constexpr float kSpeedSmoothTime = 0.2f;
    static constexpr float kTurningSpeed = 500.0f;
    static constexpr float kCameraRectScale = 1.3f;
    static constexpr float kFaceCameraAngle = -135.0f;
    static constexpr const char* kWalkSpeedParameter = "WalkSpeed";

    bool canTeleport = true;
    engine::Ref<IsoTransform> isoTr;
    engine::Ref<anim::Animator> animator;
    engine::Ref<audio::AudioSource> audioSource;
    float walkingSpeed = 1.0f;
    float temporaryWalkingSpeed = -1.0f;
    SignalVoid signalOnWalkStart;
    engine::Vector3 InitialFaceDirection{0.0f, 0.0f, 1.0f};
    std::optional<WalkRoute> walkingTo;
    float walk_speed = 0.0f;
    float target_walk_speed = 0.0f;
    float walk_velocity = 0.0f;
    float target_rotate_angle = 0.0f;
    CallbackSuccess walkCallback;
    TrackHeroType heroTrack = TrackHeroType::Other;
    bool canCutCorners = true;
    render::RectF lastCameraRect;
    // Runs first when the walker is destroyed, so that its character ends its action before the walk ends.
    std::function<void()> onDestroying;

    void walkTo(IsoTransform* target, WalkTargetAction action, CallbackSuccess callback);
    void walkTo(SerObject& target, WalkTargetAction action, CallbackSuccess callback);
    void walkToPoint(const GraphPoint& graphPoint, WalkTargetAction action, CallbackSuccess callback);
    void walkToGraphVertex(const GraphVertexPtr& vertex, WalkTargetAction action, CallbackSuccess callback);
    void walkStrictToPoint(engine::Vector3 point, float distanceToPoint, WalkTargetAction action,
                           CallbackSuccess callback);
    void walkUsingTrace(const std::optional<GraphTrace>& trace, WalkTargetAction action, CallbackSuccess callback);

    // Without a graph point near the target the character stays where it is (logged); the turn still happens.
    void walkToImmediate(IsoTransform* target, WalkTargetAction action);
    void walkToPointImmediate(engine::Vector3 point, WalkTargetAction action);
    void walkToGraphVertexImmediate(const GraphVertexPtr& vertex, WalkTargetAction action);
    engine::Vector3 appearAtThePosition(const GraphVertexPtr& vertex, WalkTargetAction action);

    void cancelCurrentWalking();
    bool isWalking() const { return walkingTo.has_value(); }
    std::optional<GraphPoint> getMyGraphPoint() const;
    std::optional<GraphPoint> getNearestPointCoordinates(const SerObject& mapObject) const;
    std::optional<std::vector<GraphVertexPtr>> getSupposedTrace(const GraphVertexPtr& vertex);

    void rotateTo(engine::Vector3 point);
    void rotateTo(const IsoTransform* target);
    void rotateToFaceCamera() { target_rotate_angle = kFaceCameraAngle; }
    void rotateToAngle(float angle) { target_rotate_angle = angle; }
    void rotateToAngleImmediately(float angle);
    float getTargetRotation() const { return target_rotate_angle; }

    void setTemporarySpeed(float value) { temporaryWalkingSpeed = value; }
    float getWalkingSpeed() const { return temporaryWalkingSpeed > 0.0f ? temporaryWalkingSpeed : walkingSpeed; }
    void setGraph(Graph* value) { graph_ = value; }
    Graph* getGraph() const { return graph_; }
    // The map view: the story day for path searches and the camera rectangle.
    void setMapView(ICharactersMapView* view) { mapView_ = view; }

    bool isVisibleIsoPoint(engine::Vector3 isoPoint) const;
    bool isVisibleScreenPoint(engine::Vector3 screenPoint) const;

    engine::Vector3 position() const;
    void setPosition(engine::Vector3 position);
    // An off-screen jump: moves the character when it may teleport.
    void jumpTo(engine::Vector3 position);

    // The signed angle in degrees from `first` to `second` about `normal`.
    static float AngleSigned(engine::Vector3 first, engine::Vector3 second, engine::Vector3 normal);
    static float isoAngle(engine::Vector3 a, engine::Vector3 b);
    // The point `distanceToPoint` short of `point` on the edge of `graphPoint`, or the graph point itself.
    static GraphPoint getFinalPoint(const GraphPoint& graphPoint, engine::Vector3 point, float distanceToPoint);

    // One frame of `deltaTime` seconds; the component's update runs it with the frame time.
    void step(float deltaTime);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void walkToInner(IsoTransform* target, WalkTargetAction action, const std::optional<GraphPoint>& endPoint,
                     CallbackSuccess callback);
    void startRoute(IsoTransform* target, WalkTargetAction action, GraphTrace trace, CallbackSuccess callback);
    void animateWalk(float deltaTime);
    void finishWalking(bool success);
    void performFinishAction(const IsoTransform* target, WalkTargetAction action);
    void refreshCameraRect();
    std::optional<GraphPoint> nearestPoint(engine::Vector3 position) const;

    Graph* graph_ = nullptr;
    ICharactersMapView* mapView_ = nullptr;
    bool hasCameraRect_ = false;
};

}  // namespace bw
