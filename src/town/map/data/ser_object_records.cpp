/*
 * Reads and writes the small records that hang on a map object: its tap action, building,
 * animations and per-state sprites. Each fromJSON and toJSON pair uses the same short keys, and
 * some unset values are left out on writing.
 */
#include "town/map/data/ser_object_records.h"

namespace bw {

void SerClickAction::fromJSON(const JSONObject& obj) {
    defaultAnimationAction = obj.getBool("daa");
    customAnimationAction = static_cast<ClickActionCategory>(obj.getInt("caa"));
    clickSound = obj.getString("cs");
    clickParticleSystem = obj.getString("cps");
    autoId = obj.getInt("i");
}

JSONObject SerClickAction::toJSON() const {
    JSONObject obj;
    obj.set("daa", defaultAnimationAction);
    if (customAnimationAction != ClickActionCategory::None)
        obj.set("caa", static_cast<std::int32_t>(customAnimationAction));
    if (clickSound) obj.set("cs", *clickSound);
    if (clickParticleSystem) obj.set("cps", *clickParticleSystem);
    // Only positive ids are written, so 0 and negative ids read back as 0.
    if (autoId > 0) obj.set("i", static_cast<std::int32_t>(autoId));
    return obj;
}

void SerBuilding::fromJSON(const JSONObject& obj) {
    type = static_cast<MapBuildingType>(obj.getInt("t"));
    id = obj.getInt("id");
}

JSONObject SerBuilding::toJSON() const {
    JSONObject obj;
    obj.set("t", static_cast<std::int32_t>(type));
    obj.set("id", static_cast<std::int32_t>(id));
    return obj;
}

void SerMapAnimation::fromJSON(const JSONObject& obj) {
    type = static_cast<MapAnimationType>(obj.getInt("at"));
    // A missing name becomes an empty string, which toJSON then writes out under its key.
    fileName = obj.getString("fn").value_or("");
    clipName = obj.getString("cn").value_or("");
}

JSONObject SerMapAnimation::toJSON() const {
    JSONObject obj;
    obj.set("at", static_cast<std::int32_t>(type));
    obj.set("fn", fileName);
    obj.set("cn", clipName);
    return obj;
}

void SerSpriteAnimation::fromJSON(const JSONObject& obj) {
    // This overwrites the default of 1 even when the key is absent; MapSpriteAnimation treats a
    // rate of 0 as none.
    FPS = obj.getInt("f");
    sprites = JSONArray::readString(obj.getArray("sp"));
    states = JSONArray::readString(obj.getArray("st"));
}

JSONObject SerSpriteAnimation::toJSON() const {
    JSONObject obj;
    obj.set("f", static_cast<std::int32_t>(FPS));
    obj.set("sp", JSONArray::toArray(sprites));
    obj.set("st", JSONArray::toArray(states));
    return obj;
}

void SerSpriteState::fromJSON(const JSONObject& obj) {
    stateId = obj.getString("si").value_or("");
    stateTexture = obj.getString("st");
    // stateTexture must be read first, as the flag holds only with a texture: "st" with "atc" 1
    // gives true, "atc" 1 alone gives false.
    animateTextureChange = stateTexture && obj.getInt("atc") > 0;
}

JSONObject SerSpriteState::toJSON() const {
    JSONObject obj;
    obj.set("si", stateId);
    if (stateTexture) {
        obj.set("st", *stateTexture);
        obj.set("atc", static_cast<std::int32_t>(animateTextureChange ? 1 : 0));
    }
    return obj;
}

}  // namespace bw
