/*
 * Turns one map object into memory from its JSON record and back, and answers which picture or
 * animation applies to it. Optional parts stay empty when their key is absent, and empty parts are
 * not written. Copies share the small records by pointer, while the projected screen point is
 * worked out per object and kept.
 */
#include "town/map/data/ser_object.h"

#include "town/map/data/ser_vector.h"
#include "town/map/iso/isometric.h"

namespace bw {
namespace {

constexpr const char* kRecord = "A map object";

// A number beyond the float range reads as an infinity, for the tree's reader to drop the object.
float coordinate(const JSONObject& obj, std::string_view key) {
    if (const std::optional<JSONType> value = obj.get(key)) {
        // A value that is missing or not a number skips the cast and falls through to getFloat
        // below.
        if (const json::Number* number = value->node() ? value->node()->asNumber() : nullptr) {
            return static_cast<float>(number->toDouble());
        }
    }
    return obj.getFloat(key);
}

}  // namespace

engine::Vector3 SerObject::vector3FromJson(const JSONObject& obj) {
    return {coordinate(obj, "x"), coordinate(obj, "y"), coordinate(obj, "z")};
}

JSONObject SerObject::vector3ToJson(engine::Vector3 vector) {
    JSONObject obj;
    obj.set("x", vector.x);
    obj.set("y", vector.y);
    obj.set("z", vector.z);
    return obj;
}

// Expects a fresh object: when "b", "_ca", "_ma" or "anim" is absent the old pointer stays, and a
// screen point already computed is not reset.
void SerObject::fromJSON(const JSONObject& obj) {
    sortingAnchor = requiredVector(obj, "sa", kRecord);
    sortingConstant = obj.getFloat("sc");
    colliderType = static_cast<IsoTransform::ColliderType>(obj.getInt("ct"));
    if (const auto nested = obj.getObject("b"))
        building = std::make_shared<SerBuilding>(JSONObject::read<SerBuilding>(*nested));
    spriteName = obj.getString("sn");
    // Only the key's presence counts, so "fx": 0 also flips; toJSON therefore leaves the key out
    // when the flag is false.
    flipX = obj.hasKey("fx");
    flipY = obj.hasKey("fy");
    position = requiredVector(obj, "pos", kRecord);
    size = requiredVector(obj, "size", kRecord);
    if (const auto nested = obj.getObject("_ca"))
        clickAction = std::make_shared<ClickAction>(JSONObject::read<ClickAction>(*nested));
    // A missing list leaves a null pointer and an empty one gives an empty vector; toJSON keeps
    // the two apart.
    if (const auto list = obj.getArray("_ma")) {
        mapAnimations = std::make_shared<std::vector<SerMapAnimation>>(JSONArray::read<SerMapAnimation>(list));
    }
    id = obj.getString("i");
    if (const auto nested = obj.getObject("anim")) {
        spriteAnimation = std::make_shared<SerSpriteAnimation>(JSONObject::read<SerSpriteAnimation>(*nested));
    }
}

JSONObject SerObject::toJSON() const {
    JSONObject obj;
    obj.set("sa", vector3ToJson(sortingAnchor));
    obj.set("sc", sortingConstant);
    if (colliderType != IsoTransform::ColliderType::NoCollider) obj.set("ct", static_cast<std::int32_t>(colliderType));
    if (building) obj.set("b", building->toJSON());
    if (spriteName) obj.set("sn", *spriteName);
    if (flipX) obj.set("fx", static_cast<std::int32_t>(1));
    if (flipY) obj.set("fy", static_cast<std::int32_t>(1));
    obj.set("pos", vector3ToJson(position));
    obj.set("size", vector3ToJson(size));
    if (clickAction) obj.set("_ca", clickAction->toJSON());
    if (mapAnimations) obj.set("_ma", JSONArray::toArray(*mapAnimations));
    if (id) obj.set("i", *id);
    if (spriteAnimation) obj.set("anim", spriteAnimation->toJSON());
    return obj;
}

// Copying is disabled on the class, so a new field reaches copies only if it is added here. The
// shared records are const, so changing one copy's record means giving it a new one. The screen
// point is left out, and the copy projects its own position.
std::shared_ptr<SerObject> SerObject::clone() const {
    auto copy = std::make_shared<SerObject>();
    copy->sortingAnchor = sortingAnchor;
    copy->sortingConstant = sortingConstant;
    copy->colliderType = colliderType;
    copy->spriteName = spriteName;
    copy->flipX = flipX;
    copy->flipY = flipY;
    copy->position = position;
    copy->size = size;
    copy->id = id;
    copy->clickAction = clickAction;
    copy->building = building;
    copy->statesDictionary = statesDictionary;
    copy->mapAnimations = mapAnimations;
    copy->spriteAnimation = spriteAnimation;
    return copy;
}

const SerSpriteState* SerObject::getState(const std::optional<std::string>& stateId) const {
    if (!stateId || !statesDictionary) return nullptr;
    const auto found = statesDictionary->find(*stateId);
    return found == statesDictionary->end() ? nullptr : &found->second;
}

// A known state without a texture falls back just as an unknown state does; the result is empty
// when spriteName is unset too.
std::optional<std::string> SerObject::getCurrentSpriteName(const std::optional<std::string>& currentState) const {
    const SerSpriteState* state = getState(currentState);
    if (state && state->stateTexture) return state->stateTexture;
    return spriteName;
}

const SerMapAnimation* SerObject::getAnimationForType(MapAnimationType type) const {
    if (!mapAnimations) return nullptr;
    for (const SerMapAnimation& animation : *mapAnimations) {
        if (animation.type == type) return &animation;
    }
    return nullptr;
}

engine::Vector3 SerObject::screenPosition() {
    // The flag marks the point as computed; changing position afterwards does not change the
    // result.
    if (!hasScreenPoint_) {
        screenPosition_ = Isometric::IsoToScreen(position);
        hasScreenPoint_ = true;
    }
    return screenPosition_;
}

}  // namespace bw
