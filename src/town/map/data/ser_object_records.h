#pragma once

#include "core/json/json_object.h"
#include "core/json/json_support.h"
#include "town/map/data/map_data_enums.h"

#include <optional>
#include <string>
#include <vector>

namespace bw {

// What a tap on a map object does.
struct SerClickAction : JSONSupport {
    bool defaultAnimationAction = false;                                    // "daa"
    ClickActionCategory customAnimationAction = ClickActionCategory::None;  // "caa"
    std::optional<std::string> clickSound;                                  // "cs"
    std::optional<std::string> clickParticleSystem;                         // "cps"
    int autoId = 0;  // "i": the id by which the walking graph's accessibility table names the object

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

struct SerBuilding : JSONSupport {
    MapBuildingType type = MapBuildingType::None;  // "t"
    int id = 0;                                    // "id"

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

struct SerMapAnimation : JSONSupport {
    MapAnimationType type = MapAnimationType::None;  // "at"
    std::string fileName;                            // "fn": key of the skeletal-animation dictionary
    std::string clipName;                            // "cn"

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// A frame animation on the object's sprite.
struct SerSpriteAnimation : JSONSupport {
    int FPS = 1;                       // "f"; 0 when read without it
    std::vector<std::string> sprites;  // "sp": map-sprite names in frame order
    std::vector<std::string> states;   // "st": the states in which it runs

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

// A per-state sprite override.
struct SerSpriteState : JSONSupport {
    std::string stateId;                      // "si"
    std::optional<std::string> stateTexture;  // "st"
    bool animateTextureChange = false;        // "atc", read only with "st"

    void fromJSON(const JSONObject& obj) override;
    JSONObject toJSON() const override;
};

}  // namespace bw
