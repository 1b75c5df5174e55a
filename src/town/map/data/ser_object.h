#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "town/map/data/ser_object_records.h"
#include "town/map/iso/iso_transform.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bw {

class SerGroup;
namespace anim {
class MeshSkeletonRenderer;
}
class EditingArrow;
class MapSpriteAnimation;
struct BackingNode;

// One map sprite: an iso box with its picture. The small records are shared read-only by every copy.
class SerObject : public JSONSupport {
public:
    using ClickAction = SerClickAction;

    // Tags of tween actions on the object: stopping its animations also stops these; its highlight.
    static constexpr int DefaultActionTag = 90600;
    static constexpr int HighlightActionTag = 90601;

    SerObject() = default;
    SerObject(const SerObject&) = delete;
    SerObject& operator=(const SerObject&) = delete;

    // A missing "sa", "pos" or "size" throws MapDataError.
    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;

    // The copied fields; the small records shared; no run-time state.
    std::shared_ptr<SerObject> clone() const;

    // None for no state id or no table, else the table's entry.
    const SerSpriteState* getState(const std::optional<std::string>& stateId) const;
    // The state's texture when it has one, else `spriteName`.
    std::optional<std::string> getCurrentSpriteName(const std::optional<std::string>& currentState) const;
    // The first map animation of the type.
    const SerMapAnimation* getAnimationForType(MapAnimationType type) const;
    // The projection of `position`, computed on first use.
    engine::Vector3 screenPosition();

    static engine::Vector3 vector3FromJson(const JSONObject& obj);
    static JSONObject vector3ToJson(engine::Vector3 vector);

    engine::Vector3 sortingAnchor;                                                     // "sa"
    float sortingConstant = 0.0f;                                                      // "sc"
    IsoTransform::ColliderType colliderType = IsoTransform::ColliderType::NoCollider;  // "ct"
    std::shared_ptr<const SerBuilding> building;                                       // "b"
    std::optional<std::string> spriteName;                                             // "sn"
    bool flipX = false;                                                                // "fx"
    bool flipY = false;                                                                // "fy"
    engine::Vector3 position;                                                          // "pos", iso space
    engine::Vector3 size;                                                              // "size", iso space
    std::shared_ptr<const ClickAction> clickAction;                                    // "_ca"
    std::shared_ptr<const std::vector<SerMapAnimation>> mapAnimations;                 // "_ma"; none: no list
    std::optional<std::string> id;                                                     // "i"
    std::shared_ptr<const SerSpriteAnimation> spriteAnimation;                         // "anim"

    // Run time.
    engine::Ref<IsoTransform> objectTransform;
    SerGroup* parent = nullptr;
    // No key of the file fills it.
    std::shared_ptr<const std::map<std::string, SerSpriteState>> statesDictionary;
    bool is_black = false;
    bool isHiding = false;
    // The sprite's piece of the baked mesh; an object with one is not drawn live.
    std::shared_ptr<BackingNode> bakedNode;
    engine::Ref<MapSpriteAnimation> spriteAnimationRenderer;
    engine::Ref<EditingArrow> _editArrow;
    // The appear animation's player, a child of the node made on first use.
    engine::Ref<anim::MeshSkeletonRenderer> skeletonRenderer;

private:
    bool hasScreenPoint_ = false;
    engine::Vector3 screenPosition_;
};

using SerObjectPtr = std::shared_ptr<SerObject>;

}  // namespace bw
